// What a component implements to hear pointers. An event goes to the graphic under the pointer, and
// from there up to the first object with a live component that has the interface.
#pragma once

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

class Camera;

/// One finger, or the mouse. Positions are screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    /// Since the pointer's event before.
    Vector2 delta;
    Vector2 pressPosition;
    /// In notches.
    Vector2 wheel;
    bool isDragging = false;
    /// The topmost graphic's object under the pointer.
    Handle<SceneObject> hit;
    /// That of the canvas that was pressed; never set for an overlay canvas.
    Handle<Camera> camera;
};

/// The release goes to whoever heard the press, wherever the pointer is by then; also when an
/// object further up takes the pointer for a drag.
class IPressTarget {
public:
    virtual ~IPressTarget() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) {}
    virtual void OnPointerUp(const PointerEventData& pointer) {}
};

/// A press and a release on the same target, with no drag of another object between them.
class IClickTarget {
public:
    virtual ~IClickTarget() = default;
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

/// Heard by every object from the graphic up, not only by the first.
class IHoverTarget {
public:
    virtual ~IHoverTarget() = default;
    virtual void OnPointerEnter(const PointerEventData& pointer) {}
    virtual void OnPointerExit(const PointerEventData& pointer) {}
};

/// A drag begins once a pressed pointer has moved ten pixels.
class IDragTarget {
public:
    virtual ~IDragTarget() = default;
    virtual void OnBeginDrag(const PointerEventData& pointer) {}
    virtual void OnDrag(const PointerEventData& pointer) {}
    virtual void OnEndDrag(const PointerEventData& pointer) {}
};

class IWheelTarget {
public:
    virtual ~IWheelTarget() = default;
    virtual void OnWheel(const PointerEventData& pointer) = 0;
};

/// Selected by a press, until the next press elsewhere.
class ISelectTarget {
public:
    virtual ~ISelectTarget() = default;
    virtual void OnSelect(const PointerEventData& pointer) {}
    virtual void OnDeselect(const PointerEventData& pointer) {}
};

}  // namespace Orvane
