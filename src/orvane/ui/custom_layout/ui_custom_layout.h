#pragma once

#include <string>
#include <string_view>

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/pointer/pointer_targets.h"

namespace Orvane::UIKit {

/// For the game's layout editor to implement.
class IUICustomLayout {
public:
    virtual ~IUICustomLayout() = default;

    virtual void InitUILayout() = 0;
    virtual void ResetUILayout() = 0;
    virtual void BackUILayout() = 0;
    virtual void SaveUILayout() = 0;
};

/// An item that the player may move, scale and fade. Its designed placement and the player's are
/// kept in the preferences, by the screen's name and its object's. It needs a canvas group.
class UICustomLayoutComponent : public Component {
public:
    /// On the bus when a placement was saved, with the screen's name and the item's.
    static constexpr std::string_view eventType = "UICustomLayout";
    static constexpr std::string_view eventID = "UICustomLayoutChanged";

    std::string uiName = "Battle";
    /// Its object's name when it was created.
    const std::string& itemName() const { return itemName_; }

    /// Takes the player's placement, or the designed one where that is missing or unreadable.
    void Reset() const;
    /// `info` is "x,y,0#scale#alpha". False, with nothing changed, when it is not.
    bool SetTransform(std::string_view info) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;

    RectTransform& rectTransform() const { return sceneObject().rectTransform(); }
    /// Raises a MissingKeyError.
    CanvasGroup& canvasGroup() const;
    std::string defaultKey() const;
    std::string customKey() const;
    /// The present placement with that scale, as SetTransform reads it.
    std::string Placement(float scale) const;

private:
    void RecordDefault() const;

    std::string itemName_;

    ORVANE_DESCRIBE(UICustomLayoutComponent, (Component), (uiName));
};

/// On the live screen: follows what is saved for its item.
class UICustomLayoutReader : public UICustomLayoutComponent {
protected:
    void OnCreated() override;

private:
    void OnLayoutChanged(const std::string& screen, const std::string& item) const;
};

/// In the editor, on an overlay canvas: the player drags it. Nothing is kept until SaveLayout.
class UICustomLayoutWriter : public UICustomLayoutComponent,
                             public IDragTarget,
                             public IClickTarget {
public:
    /// The selection mark; optional.
    Handle<SceneObject> selectGo;
    Event<UICustomLayoutWriter&> onPointerClick;

    /// To a screen position, as far as its rectangle stays on the screen.
    void ChangePosition(Vector3 value) const;
    /// Without that limit.
    void Move(float x, float y, float z) const;
    void ChangeScale(float value) const { transform().SetLocalScale(Vector3(value)); }
    float GetScale() const { return transform().localScale().x; }
    void ChangeAlpha(float value) const { canvasGroup().SetAlpha(value); }
    float GetAlpha() const { return canvasGroup().alpha(); }

    void SaveLayout() const;
    /// Back to the designed placement, unselected and not saved.
    void ResetLayout() const;
    void Tolight(bool value) const;

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData&) override { onPointerClick(*this); }

private:
    /// From the pointer to the item, when the drag began.
    Vector3 offPos_;

    ORVANE_DESCRIBE(UICustomLayoutWriter, (UICustomLayoutComponent), (selectGo));
};

}  // namespace Orvane::UIKit
