/*
 * Fills a guide pop-up with its texts, shows it, and on closing ends the step behind it and
 * recycles the copy. Init has to come before Show, which reads the text mode and the step that
 * Init stored. In typewriter mode Show adds a TypewriterEffect to the description label; it
 * empties the label and reveals the text again, one timer tick at a time.
 */
#include "orvane/ui/guide/guide_panel.h"

#include "orvane/base/text/utf8.h"
#include "orvane/ui/localization/localization_manager.h"
#include "orvane/ui/panels/ui_manager.h"

namespace Orvane::UIKit {

using Core::StringExtender::ToLocalizationText;

// A text of 100 characters takes 1.8 seconds at best. At 30 frames a second a frame is longer than
// this, so one tick per frame stretches it to about 3.3 seconds.
constexpr float secondsPerCharacter = 0.018f;

ORVANE_REGISTER(GuidePanel);
ORVANE_REGISTER(TypewriterEffect);

void GuidePanel::SetTitle(std::string title) {
    title_ = std::move(title);
    if (TitleText) TitleText->SetText(title_);
}

void GuidePanel::SetDesctibe(std::string desctibe) {
    desctibe_ = std::move(desctibe);
    if (DesctibeText) DesctibeText->SetText(desctibe_);
}

void GuidePanel::Init(PopWinGuide& popGuide) {
    const auto& config = popGuide.config;
    PanelName = config.panelName;
    if (!config.title.empty()) SetTitle(ToLocalizationText(config.title));
    if (!config.describe.empty()) SetDesctibe(ToLocalizationText(config.describe));
    popGuide_ = popGuide;
    textMode_ = config.textMode;
}

void GuidePanel::Init(std::string panelName, std::string title, std::string desctibe) {
    PanelName = std::move(panelName);
    SetTitle(std::move(title));
    SetDesctibe(std::move(desctibe));
}

void GuidePanel::Show() {
    if (closeButton) closeButton->onClick.Add(this, &GuidePanel::Close);
    if (textMode_ == TextMode::TypeWriter && DesctibeText) {
        // TypeWriter is set only by the Init that also sets popGuide_, which the effect needs.
        auto& typewriter = DesctibeText->sceneObject().AddComponent<TypewriterEffect>();
        typewriter.Init(*popGuide_);
        typewriter.StartEffect(secondsPerCharacter);
    }
    if (isBlur) UIManager::Instance()->OpenBlurEffectAfterGuidePanel(*this);
    sceneObject().SetActive(true);
}

void GuidePanel::Close() {
    if (std::exchange(isClosed_, true)) return;
    // Before the step ends, since the next step may open a blurred pop-up within that call.
    if (isBlur) UIManager::Instance()->CloseBlurEffectOnCloseGuidePanel();
    if (popGuide_) popGuide_->Stop();
    Recycle();
}

void TypewriterEffect::Init(const PopWinGuide& popGuide) {
    const auto& id = popGuide.config.describe;
    myText_ = GetComponent<Text>();
    words_ = id.empty() ? myText_->text() : ToLocalizationText(id);
    currentPos_ = 0;
    myText_->SetText("");
}

void TypewriterEffect::StartEffect(float time) {
    if (timeTask_) timeTask_->Stop();
    // The count is an upper limit, as a tick takes a whole character or tag: "<b>Hi</b>" has 9
    // units but needs 4 ticks, and the other 5 find nothing left.
    timeTask_ = TimeKit::TimeTask::Allocate(time, static_cast<int>(Utf8::CountUnits(words_)));
    timeTask_->AddEndListener({this, &TypewriterEffect::ShowText})->Start();
}

void TypewriterEffect::ShowText() {
    auto rest = std::string_view(words_).substr(currentPos_);
    if (rest.empty()) return;
    // A '<' with no '>' after it on the same line is plain text, so "<3" is revealed as two
    // characters.
    const auto tagEnd = rest.starts_with('<') ? rest.find_first_of(">\n") : rest.npos;
    if (tagEnd != rest.npos && rest[tagEnd] == '>') {
        rest.remove_prefix(tagEnd + 1);
    } else {
        Utf8::TakeCluster(rest);
    }
    currentPos_ = words_.size() - rest.size();
    myText_->SetText(words_.substr(0, currentPos_));
}

void TypewriterEffect::OnDisabled() {
    if (timeTask_) timeTask_->Stop();
}

}  // namespace Orvane::UIKit
