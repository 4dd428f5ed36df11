/*
 * Shows pictures and clickable links inside a text. When the content changes, GetOutputText turns
 * link tags into blue words and notes their vertex ranges, and UpdatePictures gives each picture
 * tag an Image and notes a vertex for it. BuildQuads later uses both lists to place the images and
 * to measure the boxes that OnPointerClick tests. Vertices are counted as four for each character
 * of outputText_, tags included, so the lists are valid for that very text.
 */
#include "orvane/ui/widgets/link_image_text.h"

#include <algorithm>
#include <set>

#include <re2/re2.h>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/parse.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/assets/app_resources.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/host/application.h"

using namespace Orvane;

namespace {

using SpriteLoader = Delegate<std::shared_ptr<Sprite>(std::string)>;

struct Shared {
    // The outer group captures the whole tag, because the callers need its place in the text and
    // RE2 hands out groups only. The width must be present but is not captured.
    const RE2 picture{R"((?s)(<quad name=(.+?) size=(\d*\.?\d+%?) width=\d*\.?\d+%? />))"};
    // The words are matched as briefly as possible, up to the first closing tag, and may span
    // lines.
    const RE2 link{R"((?s)(<a href=([^>\n\s]+)>(.*?)</a>))"};
    SpriteLoader loader;
    /// The pictures that were not there, each named in the log once.
    std::set<std::string, std::less<>> missing;
};

std::shared_ptr<Sprite> LoadSprite(const std::string& name, const LinkImageText& text) {
    // A loader that is set replaces the resources entirely: when it finds nothing, they are not
    // tried.
    auto sprite = LinkImageText::funLoadSprite()
                      ? LinkImageText::funLoadSprite()(name)
                      : AppResources::Find<Sprite>(Format("GameRes/Icon/ImageText/{0}", name));
    // Counted as named only while the log is on, so that turning it on later names it still.
    if (!sprite && Core::LogUtil::enable() && Immortal<Shared>().missing.insert(name).second) {
        Core::LogUtil::LogWarningFormat("LinkImageText", "{0}: there is no picture \"{1}\"",
                                        text.name(), name);
    }
    return sprite;
}

float ReadSize(std::string_view size, float fontSize) {
    const bool isShare = size.ends_with('%');
    if (isShare) size.remove_suffix(1);
    // At a font size of 24, a size of 50% gives 50 * 24 / 100 = 12, and a plain 50 stays 50. A
    // number that cannot be parsed gives 0.
    return ParseNumber<float>(size).value_or(0) * (isShare ? fontSize / 100 : 1);
}

int VerticesOf(std::string_view text) {
    return 4 * static_cast<int>(CountCharacters(text));
}

}  // namespace

ORVANE_REGISTER(LinkImageText);
ORVANE_REGISTER(UIKit::LinkImageTextUrl);

SpriteLoader& LinkImageText::funLoadSprite() {
    return Immortal<Shared>().loader;
}

void LinkImageText::OnPointerClick(const PointerEventData& pointer) {
    // A click anywhere on the text opens url, and the links are still tested after it.
    if (!url.empty()) Application::host().openUrl(url);
    const auto point = ScreenToLocal(rectTransform(), pointer.position);
    if (!point) return;
    for (const auto& link : hrefInfos_) {
        if (std::ranges::any_of(link.boxes, [&](Rect box) { return box.Contains(*point); })) {
            // A copy, since a listener may change the text.
            return onHrefClick(std::string(link.name));
        }
    }
}

std::string LinkImageText::GetOutputText(std::string_view outputText) {
    hrefInfos_.clear();
    std::string output;
    re2::StringPiece rest(outputText), tag, name, words;
    const char* copied = rest.data();
    while (RE2::FindAndConsume(&rest, Immortal<Shared>().link, &tag, &name, &words)) {
        // copied is the end of the previous tag and rest already begins behind this one, so the
        // stretch from copied to tag is the plain text between them.
        output.append(std::exchange(copied, rest.data()), tag.data()).append("<color=blue>");
        // Counted after the colour tag is added. For "Go " and a link on "here", the output holds
        // 3 + 12 characters, so the link has the vertices 60 to 75.
        const int start = VerticesOf(output);
        hrefInfos_.push_back({start, start + VerticesOf(words) - 1, std::string(name)});
        output.append(words).append("</color>");
    }
    return output.append(rest);
}

void LinkImageText::InvalidateContent() {
    outputText_ = GetOutputText(text());
    ++outputRevision_;
    Text::InvalidateContent();
    if (isLive()) {
        UpdatePictures();
    } else {
        // While the text is not live, no picture is loaded and no image made; OnEnabled catches
        // up.
        arePicturesStale_ = true;
    }
}

void LinkImageText::OnEnabled() {
    Text::OnEnabled();
    // Before the quads are built again, which place the pictures.
    if (arePicturesStale_) UpdatePictures();
}

void LinkImageText::UpdatePictures() {
    arePicturesStale_ = false;
    // rest, tag and size point into outputText_, so they must not be used once a loader has
    // changed the text.
    const auto revision = outputRevision_;
    imagesVertexIndex_.clear();
    // Drops the images destroyed in the meantime, as NextImage dereferences what the pool holds.
    std::erase_if(imagesPool_, std::logical_not());
    re2::StringPiece rest(outputText_), tag, size;
    std::string name;
    while (RE2::FindAndConsume(&rest, Immortal<Shared>().picture, &tag, &name, &size)) {
        auto& image = NextImage();
        // Added after NextImage, which uses the length of this list as the index of the next free
        // image. A tag behind 5 characters gives 5 * 4 + 3 = 23, the last vertex of the tag's
        // first character.
        imagesVertexIndex_.push_back(VerticesOf({outputText_.data(), tag.data()}) + 3);
        // An image that already has this picture keeps it, which spares a load at each change of
        // the text.
        if (!image.sprite() || image.sprite()->name() != name) {
            auto sprite = LoadSprite(name, *this);
            // A loader that changed the text has had its pictures updated, or due on enabling.
            if (outputRevision_ != revision) return;
            image.SetSprite(std::move(sprite));
        }
        image.rectTransform().SetSize(Vector2(ReadSize(size, fontSize())));
    }
    // One whose picture is not there keeps its room empty.
    for (std::size_t i = 0; i < imagesPool_.size(); ++i) {
        imagesPool_[i]->SetEnabled(i < imagesVertexIndex_.size() && imagesPool_[i]->sprite());
    }
}

Image& LinkImageText::NextImage() {
    // Images already among the children are used first. The text's own object is left out, so that
    // an Image on it is not moved about as a picture.
    if (imagesPool_.empty()) {
        for (auto* image : GetComponentsInChildren<Image>()) {
            if (&image->sceneObject() != &sceneObject()) imagesPool_.emplace_back(image);
        }
    }
    if (imagesPool_.size() == imagesVertexIndex_.size()) {
        imagesPool_.emplace_back(
            SceneObject::CreateRect("Image", &transform()).AddComponent<Image>());
    }
    return *imagesPool_[imagesVertexIndex_.size()];
}

void LinkImageText::BuildQuads(Quads& quads) {
    Text::BuildQuads(quads);
    for (std::size_t i = 0; i < imagesVertexIndex_.size(); ++i) {
        const auto last = imagesVertexIndex_[i];
        if (!imagesPool_[i]) continue;
        // One on a line that is left out, as the box is too low, is not drawn either.
        const bool isLaidOut = last < quads.size();
        imagesPool_[i]->SetEnabled(isLaidOut && imagesPool_[i]->sprite());
        if (!isLaidOut) continue;
        auto& rect = imagesPool_[i]->rectTransform();
        // Subtracting the rectangle's minimum puts the image's lower left corner on the vertex,
        // whatever its pivot: a centred image of 24 x 24 is set 12 to the right and 12 up.
        rect.SetLocalPosition(quads[last].position - Vector3(rect.rect().min(), 0));
        // Folds the character's quad into one point, so that nothing of it is drawn: for 23, the
        // vertices 21 to 23 move to 20. This must follow the placing, which reads the last vertex.
        for (auto at = last - 2; at <= last; ++at) quads[at].position = quads[last - 3].position;
    }
    for (auto& link : hrefInfos_) MeasureBoxes(link);
}

void LinkImageText::MeasureBoxes(HrefInfo& link) const {
    link.boxes.clear();
    const auto characters = layout().characters();
    for (const auto& line : layout().lines()) {
        // Turns vertices back into characters and cuts them to the line. Vertices 60 to 75 are the
        // characters 15 to 18; if a line ends before 17, the link gets one box for 15 and 16 and
        // another for 17 and 18.
        const auto first = std::max<std::size_t>(line.first, link.startIndex / 4);
        const auto end = std::min<std::size_t>(line.end, (link.endIndex + 1) / 4);
        // Skips the lines that the link does not reach. A link without words has no characters
        // either, so it gets no box and cannot be clicked.
        if (first >= end) continue;
        const auto& last = characters[end - 1];
        link.boxes.push_back(
            Rect::FromCorners({characters[first].pen.x, line.origin.y - line.descent},
                              {last.pen.x + last.advance, line.origin.y + line.ascent}));
    }
}
