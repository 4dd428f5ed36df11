#pragma once

#include <memory>

#include "orvane/engine/render/renderer.h"

namespace Orvane {

/// A renderer on the OpenGL ES 3 context that is current, which must stay so while it lives.
std::unique_ptr<Renderer> MakeGlesRenderer();

}  // namespace Orvane
