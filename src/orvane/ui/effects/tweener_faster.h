#pragma once

#include <vector>

#include "orvane/engine/tween/tween_animation.h"

namespace Orvane::UIKit {

/// Speeds up the tween animations that were at or below its object when it was created.
class TweenerFaster : public Component {
public:
    void ToFast(float timeScale = 2) const;

protected:
    void OnCreated() override;

private:
    std::vector<Handle<TweenAnimation>> animations_;
};

}  // namespace Orvane::UIKit
