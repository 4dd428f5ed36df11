#pragma once

#include <glm/glm.hpp>
#include <gmock/gmock.h>

namespace Orvane::Testing {

/// For vectors.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

}  // namespace Orvane::Testing
