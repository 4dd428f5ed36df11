#pragma once

#include <string>
#include <vector>

#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/pointer/pointer_targets.h"

/// A text with pictures, `<quad name=star size=20 width=1 />`, and with links in blue,
/// `<a href=rules>the rules</a>`. A size in "%" is a share of the font's.
class LinkImageText : public Orvane::Text, public Orvane::IClickTarget {
public:
    struct HrefInfo {
        /// The first and the last vertex of its words.
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        /// One for each line, in the text's own space, as last drawn.
        std::vector<Orvane::Rect> boxes;
    };

    /// How all these texts get a picture by its name. Unset, they take the built-in resource
    /// "GameRes/Icon/ImageText/<name>".
    static Orvane::Delegate<std::shared_ptr<Orvane::Sprite>(std::string)>& funLoadSprite();

    /// Opened by every click, on a link or not.
    std::string url;
    /// With the name of the link that was clicked.
    Orvane::Event<std::string> onHrefClick;

    const std::vector<HrefInfo>& hrefInfos() const { return hrefInfos_; }

    void OnPointerClick(const Orvane::PointerEventData& pointer) override;

protected:
    /// Records the links, and gives the text with colour tags in their place.
    virtual std::string GetOutputText(std::string_view outputText);

    std::string_view shownText() const override { return outputText_; }
    void InvalidateContent() override;
    void BuildQuads(Orvane::Quads& quads) override;
    void OnEnabled() override;

private:
    void UpdatePictures();
    /// The pool's image for the next picture.
    Orvane::Image& NextImage();
    void MeasureBoxes(HrefInfo& link) const;

    std::string outputText_;
    /// Children, reused from text to text.
    std::vector<Orvane::Handle<Orvane::Image>> imagesPool_;
    /// For each picture, the bottom left vertex of the room kept for it.
    std::vector<std::size_t> imagesVertexIndex_;
    std::vector<HrefInfo> hrefInfos_;
    /// The text changed while the component was not live, when its images among the children
    /// cannot be found. They follow when it is enabled again.
    bool arePicturesStale_ = false;
    /// Counts the changes of `outputText_`, which a sprite loader may make while the pictures of
    /// the text before are being read.
    unsigned outputRevision_ = 0;

    ORVANE_DESCRIBE(LinkImageText, (Orvane::Text), (url));
};

namespace Orvane::UIKit {

/// Gives its address to the LinkImageText on the same object.
class LinkImageTextUrl : public Component {
public:
    std::string url;

protected:
    void OnCreated() override { Handle(GetComponent<LinkImageText>())->url = url; }

    ORVANE_DESCRIBE(LinkImageTextUrl, (Component), (url));
};

}  // namespace Orvane::UIKit
