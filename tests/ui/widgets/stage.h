/*
 * Builds a canvas from JSON, finds things on it by path and plays touches on it, one frame at a
 * time. Call Show first: At looks up the object named Canvas, so a test that shows several scenes
 * destroys each before the next.
 */
#pragma once

#include <gmock/gmock.h>

#include "orvane/core/logging/log_util.h"
#include "orvane/engine/input/input.h"

#include "support/frames.h"
#include "support/log_capture.h"
#include "support/memory_assets.h"
#include "support/near.h"
#include "support/pointing.h"

namespace Orvane::Testing {

// The centre of a screen of 540 by 960; touch offsets count from here.
inline constexpr Vector2 middle{270, 480};

/// On a canvas whose units are pixels.
inline void Show(const std::string& children) {
    Core::LogUtil::Open();
    MemoryAssets().Instantiate(
        R"({"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "CanvasRaycaster": {}},
        "children": [)" +
        children + "]}");
    StepFrames();
}

template <class T = RectTransform>
T& At(std::string_view path) {
    return *Handle(Handle(SceneObject::Find("Canvas")->transform().Find(path))->GetComponent<T>());
}

inline bool IsShown(std::string_view path) {
    return At(path).sceneObject().isActive();
}

// One frame each, at an offset from the middle of the screen.
inline void Press(Vector2 offset, int finger = 0) {
    Input::Inject::TouchDown(finger, middle + offset);
    StepFrames();
}
inline void MoveTo(Vector2 offset, int finger = 0) {
    Input::Inject::TouchMove(finger, middle + offset);
    StepFrames();
}
inline void Lift(Vector2 offset, int finger = 0) {
    Input::Inject::TouchUp(finger, middle + offset);
    StepFrames();
}

}  // namespace Orvane::Testing
