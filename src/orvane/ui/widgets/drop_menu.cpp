/*
 * Builds a menu from copies of one template: a default entry that shows the choice, and a row of
 * value entries beside it. A click on the default entry opens the row; one on a value goes through
 * Choose, which reports the index, closes the row and copies the label. buttons_ holds the value
 * entries, while dynamicLoadObjects_ holds what Dispose must recycle, the default entry included.
 */
#include "orvane/ui/widgets/drop_menu.h"

#include "orvane/core/scene/transform_extender.h"

namespace Orvane::UIKit {
namespace {

Vector2 DirectionOf(DropMenuType type) {
    switch (type) {
        case DropMenuType::Up: return {0, 1};
        case DropMenuType::Down: return {0, -1};
        case DropMenuType::Left: return {-1, 0};
        default: return {1, 0};
    }
}

}  // namespace

DropMenuBase::DropMenuBase(Transform& parent, DropMenuType menuType, float space,
                           const std::string& itemGoName, int count) {
    // Signed, so that a count that went below 0 is told from one of billions of entries.
    if (count < 0) throw ArgumentError(Format("A drop menu cannot have {0} entries", count));
    defaultButton_ = MakeEntry(parent, itemGoName, {});
    defaultButton_->AddOnClickListener({this, [this](const PointerEventData&) { ShowAll(); }});

    const auto size = defaultButton_->sceneObject().rectTransform().size();
    // The direction zeroes one axis: entries of 200 x 60 with a space of 10, opening Down, get a
    // step of (0, -70) and lie at -70, -140 and so on.
    const auto step = DirectionOf(menuType) * (size + space);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        auto& entry = MakeEntry(parent, itemGoName, step * static_cast<float>(i + 1));
        // The captured i is also the entry's place in buttons_ and the index that OnChosen gets,
        // so the three must keep the same order.
        entry.AddOnClickListener({this, [this, i](const PointerEventData&) { Choose(i); }});
        buttons_.emplace_back(entry);
    }
    HideAll();
}

void DropMenuBase::InitText(const std::vector<std::string>& textId) {
    // Emptiness is tested apart, because a menu without values passes the size test and front()
    // still needs a text. Surplus texts are ignored.
    if (textId.empty() || textId.size() < buttons_.size()) {
        throw ArgumentError(Format("A drop menu of {0} values was given {1} texts", buttons_.size(),
                                   textId.size()));
    }
    defaultButton_->SetLabel(textId.front(), true);
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->SetLabel(textId[i], true);
}

void DropMenuBase::Dispose() {
    buttons_.clear();
    // The list is emptied before the first Recycle, so a repeated or nested Dispose finds nothing
    // to recycle twice.
    for (const auto& object : std::exchange(dynamicLoadObjects_, {})) {
        if (object) object->Recycle();
    }
}

OvButton& DropMenuBase::MakeEntry(Transform& parent, const std::string& key, Vector2 offset) {
    const auto object =
        AssetsKit::AssetsManager::Instance().LoadTemplateSync<AssetsKit::DynamicLoadObject>(key);
    auto* button = object ? object->GetComponent<OvButton>() : nullptr;
    // Noted before the button is checked, so that Dispose also recycles an object without an
    // OvButton, along with the entries made before it.
    if (object) dynamicLoadObjects_.push_back(object);
    if (!button) {
        Dispose();
        throw MissingKeyError(Format("{0} is no template of a menu entry with an OvButton", key));
    }
    Core::TransformExtender::SetParentOffset(button->transform(), parent, {offset, 0});
    return *button;
}

void DropMenuBase::Choose(std::size_t index) {
    // Entries outlast Dispose by a few frames, and a listener may dispose of the menu or end it.
    if (buttons_.empty()) return;
    const Handle<DropMenuBase> self(this);
    OnChosen(index);
    // self comes first, since the members may be read only while the menu still exists.
    if (!self || buttons_.empty() || !defaultButton_) return;
    HideAll();
    defaultButton_->SetLabel(buttons_[index]->GetLabel());
}

void DropMenuBase::SetOpen(bool isOpen) const {
    for (const auto& button : buttons_) {
        if (button) button->sceneObject().SetActive(isOpen);
    }
}

}  // namespace Orvane::UIKit
