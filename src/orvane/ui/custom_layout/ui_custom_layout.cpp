/*
 * Keeps a movable UI item's position, uniform scale and alpha as one text in the preferences,
 * under one key for the designed placement and another for the player's. The base component
 * records and applies these texts. The writer changes the live item during editing and stores the
 * result in SaveLayout, which then sends an event. A reader whose screen and item names both match
 * reads the stored text again, so storing has to come before sending.
 */
#include "orvane/ui/custom_layout/ui_custom_layout.h"

#include <cmath>

#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"
#include "orvane/core/events/event_center.h"
#include "orvane/core/text/splite_key.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/storage/preferences.h"

namespace Orvane::UIKit {
namespace {

// A number that parses but is infinite or NaN counts as unreadable, so that it cannot reach the
// transform.
std::optional<float> ReadFinite(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

ORVANE_REGISTER(UICustomLayoutComponent);
ORVANE_REGISTER(UICustomLayoutReader);
ORVANE_REGISTER(UICustomLayoutWriter);

// If the designed text cannot be read either, the item stays where it is.
void UICustomLayoutComponent::Reset() const {
    if (!SetTransform(Preferences::GetString(customKey()))) {
        SetTransform(Preferences::GetString(defaultKey()));
    }
}

bool UICustomLayoutComponent::SetTransform(std::string_view info) const {
    const auto fields = Strings::Split(info, Core::SpliteKey::splite5);
    if (fields.size() < 3) return false;
    const auto position = Strings::Split(fields[0], Core::SpliteKey::splite3);
    if (position.size() < 2) return false;
    // Everything is parsed before the first setter runs, so a bad field cannot leave the item half
    // changed. "120,-40,0#1.5#0.8" gives the position (120, -40), the scale 1.5 on all axes and
    // the alpha 0.8; the third position number is not read.
    const auto x = ReadFinite(position[0]), y = ReadFinite(position[1]);
    const auto scale = ReadFinite(fields[1]), alpha = ReadFinite(fields[2]);
    if (!x || !y || !scale || !alpha) return false;

    rectTransform().SetAnchoredPosition({*x, *y});
    transform().SetLocalScale(Vector3(*scale));
    canvasGroup().SetAlpha(*alpha);
    return true;
}

void UICustomLayoutComponent::OnCreated() {
    // Both keys contain this name, so it has to be set before RecordDefault; renaming the object
    // later does not move its keys.
    itemName_ = name();
    RecordDefault();
}

void UICustomLayoutComponent::OnEnabled() {
    // Has to precede Reset, which may move the item away from the placement to be recorded.
    RecordDefault();
    Reset();
}

CanvasGroup& UICustomLayoutComponent::canvasGroup() const {
    if (auto* group = GetComponent<CanvasGroup>()) return *group;
    throw MissingKeyError(Format("The movable item {0} lacks its CanvasGroup", transform().path()));
}

std::string UICustomLayoutComponent::defaultKey() const {
    return Format("UIDefaultLayout_{0}_{1}", uiName, itemName_);
}

std::string UICustomLayoutComponent::customKey() const {
    return Format("UICustomLayout_{0}_{1}", uiName, itemName_);
}

std::string UICustomLayoutComponent::Placement(float scale) const {
    const auto position = rectTransform().anchoredPosition();
    return Format("{0},{1},0#{2}#{3}", position.x, position.y, scale, canvasGroup().alpha());
}

void UICustomLayoutComponent::RecordDefault() const {
    if (Preferences::HasKey(defaultKey())) return;
    // Only the first record is kept. A scale of 0 is stored as 1, or each return to the default
    // would make the item vanish.
    const float scale = transform().localScale().x;
    Preferences::SetString(defaultKey(), Placement(scale == 0 ? 1 : scale));
}

void UICustomLayoutReader::OnCreated() {
    UICustomLayoutComponent::OnCreated();
    EventKit::EventCenter::AddListener(eventType, eventID,
                                       {this, &UICustomLayoutReader::OnLayoutChanged});
}

void UICustomLayoutReader::OnLayoutChanged(const std::string& screen,
                                           const std::string& item) const {
    if (screen == uiName && item == itemName()) Reset();
}

// An item of 200 by 100 on a 1920 by 1080 screen is held to x 100..1820 and y 50..1030, so (1900,
// 20) becomes (1820, 50).
void UICustomLayoutWriter::ChangePosition(Vector3 value) const {
    const auto half = rectTransform().size() / 2.0f;
    // Not a clamp: on a screen smaller than the item, the upper bound wins.
    const auto inside = glm::min(glm::max(Vector2(value), half), Screen::size() - half);
    transform().SetPosition({inside, value.z});
}

void UICustomLayoutWriter::Move(float x, float y, float z) const {
    transform().SetPosition(transform().position() + Vector3(x, y, z));
}

void UICustomLayoutWriter::SaveLayout() const {
    Preferences::SetString(customKey(), Placement(GetScale()));
    EventKit::EventCenter::SendEvent(eventType, eventID, uiName, itemName());
}

// The player's stored text is left alone, so a later Reset brings it back unless SaveLayout has
// overwritten it.
void UICustomLayoutWriter::ResetLayout() const {
    SetTransform(Preferences::GetString(defaultKey()));
    Tolight(false);
}

void UICustomLayoutWriter::Tolight(bool value) const {
    if (selectGo) selectGo->SetActive(value);
}

void UICustomLayoutWriter::OnBeginDrag(const PointerEventData& pointer) {
    if (const auto held = ScreenToWorld(rectTransform(), pointer.position)) {
        // Keeps the grabbed point under the pointer: an item at (500, 300) grabbed at (520, 310)
        // has the offset (-20, -10), and a pointer at (620, 310) then asks for (600, 300).
        offPos_ = transform().position() - *held;
    }
}

void UICustomLayoutWriter::OnDrag(const PointerEventData& pointer) {
    ChangePosition(offPos_ + Vector3(pointer.position, 0));
}

}  // namespace Orvane::UIKit
