#pragma once

#include <limits>

#include "orvane/engine/scene/scene_object.h"

namespace Module {

/// Adds to a picture's scale by how far the first two fingers spread, anywhere on the screen.
class TouchScale : public Orvane::Component {
public:
    Orvane::Handle<Orvane::RectTransform> image;
    float minScale = 0;
    float maxScale = std::numeric_limits<float>::max();
    /// Scale per hundred pixels.
    float speed = 0.1f;
    /// For the game's own use.
    float currScale = 1;

    /// To the scale that the picture had when this was created.
    void ResetScale() const { image->SetLocalScale(oriScale_); }

protected:
    void OnCreated() override { oriScale_ = image->localScale(); }
    void OnFrame() override;

private:
    Orvane::Vector3 oriScale_{1};
    float lastDistance_ = 0;
    bool isTwoTouch_ = false;

    ORVANE_DESCRIBE(TouchScale, (Orvane::Component), (image, minScale, maxScale, speed, currScale));
};

}  // namespace Module
