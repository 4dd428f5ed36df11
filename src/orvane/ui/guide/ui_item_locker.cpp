/*
 * Makes an item's visibility and lock follow the guides. Init collects the widgets to tint and
 * subscribes to the guide manager; each event is then turned into an operation and a text, and
 * compared with the configured rules. A matching rule goes through DoSomething, as does the
 * default state while its guide is unfinished. The default is skipped once a rule has acted.
 */
#include "orvane/ui/guide/ui_item_locker.h"

#include "orvane/core/conversion/type_extender.h"
#include "orvane/ui/guide/guide_manager.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UIItemLocker);

bool UIItemLockerDefaultConfig::IsUnLock() const {
    // Only OnGuidStop is tested against a guide; with any other value the item would count as
    // unlocked.
    return unLockCondition != UnLockCondition::OnGuidStop ||
           GuideManager::Instance().IsGuideDone(Core::TypeExtender::ToInt(args));
}

void UIItemLockerDefaultConfig::Init(UIItemLocker& locker) const {
    if (!IsUnLock()) return locker.DoSomething(defaultState);
    // Both calls are needed, as a lock and a hidden object are separate states and either may be
    // in force.
    locker.UnLock();
    locker.Show();
}

void UIItemLocker::InitPanel(const Transform& root) {
    for (auto* locker : root.GetComponentsInChildren<UIItemLocker>(true)) locker->Init();
}

void UIItemLocker::Init() {
    button = GetComponent<Button>();
    for (auto* image : GetComponentsInChildren<Image>()) {
        // One that is known keeps its record, as it may be grey by now.
        const auto isIt = [&](const Tinted& known) { return known.image.get() == image; };
        if (std::ranges::none_of(images_, isIt)) images_.push_back({image, image->color()});
    }
    const auto texts = GetComponentsInChildren<Text>();
    // Texts can be replaced outright, since no colour is recorded for them: SetColor gives them
    // the locked or the unlocked colour of the whole item.
    texts_.assign(texts.begin(), texts.end());

    auto& manager = GuideManager::Instance();
    manager.onGuidStart.Add(this, &UIItemLocker::OnGuidStart);
    manager.onGuidStop.Add(this, &UIItemLocker::OnGuidStop);
    manager.onGuidStepStart.Add(this, &UIItemLocker::OnGuidStepStart);
    manager.onGuidSetpStop.Add(this, &UIItemLocker::OnGuidSetpStop);
}

void UIItemLocker::OnCreated() {
    if (!isDoSomething_) defaultConfig.Init(*this);
}

void UIItemLocker::OnGuidStart(GuideObject& guide) {
    OnGuideChanged(GuideOper::OnGuidStart, std::to_string(guide.data.id));
}

void UIItemLocker::OnGuidStop(GuideObject& guide) {
    OnGuideChanged(GuideOper::OnGuidStop, std::to_string(guide.data.id));
}

void UIItemLocker::OnGuidStepStart(IGuideStep& step) {
    OnGuideChanged(GuideOper::OnGuidStepStart, step.name());
}

void UIItemLocker::OnGuidSetpStop(IGuideStep& step) {
    OnGuideChanged(GuideOper::OnGuidStepStop, step.name());
}

void UIItemLocker::OnGuideChanged(GuideOper guideOper, const std::string& args) {
    for (const auto& rule : uIItemLockerConfigs) {
        // The id is compared as text, so guide 7 matches "7" but not "07". There is no break after
        // a match: a Show rule and an UnLock rule for the same event both take effect.
        if (rule.guideOper != guideOper || rule.args != args) continue;
        // First, or showing an item for the first time would let its default hide it again.
        isDoSomething_ = true;
        DoSomething(rule.doSomething);
    }
}

void UIItemLocker::DoSomething(GuideOperDoSomething action) {
    switch (action) {
        case GuideOperDoSomething::Show: return Show();
        case GuideOperDoSomething::Hide: return Hide();
        case GuideOperDoSomething::UnLock: return UnLock();
        case GuideOperDoSomething::Lock: return Lock();
    }
}

void UIItemLocker::SetLocked(bool isLocked) {
    // The button and the lock image may each be absent; the tint is applied regardless.
    if (button) button->SetInteractable(!isLocked);
    if (lockImage) lockImage->SetActive(isLocked);
    SetColor(isLocked ? greyColor : unLockColor);
}

void UIItemLocker::SetColor(Color color) {
    const auto [r, g, b, a] = color - greyColor;
    // Compares the squared distance, so colours less than 0.00001 apart count as grey in spite of
    // float rounding.
    const bool isGrey = r * r + g * g + b * b + a * a < 1e-10f;
    for (const auto& [image, ownColor] : images_) {
        // Grey keeps the image's present alpha, so one at 0.3 stays as translucent. Unlocking puts
        // back the whole recorded colour, alpha included.
        if (image) image->SetColor(isGrey ? color.WithAlpha(image->color().a) : ownColor);
    }
    for (const auto& text : texts_) {
        if (text) text->SetColor(color);
    }
}

}  // namespace Orvane::UIKit
