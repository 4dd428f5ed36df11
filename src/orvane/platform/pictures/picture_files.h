#pragma once

#include <string>
#include <string_view>

#include "orvane/engine/render/picture.h"

/// Usable from any thread.
namespace Orvane::PictureFiles {

/// Reads PNG, JPEG or SVG, the last at the size that its root element states. Raises a FormatError
/// for anything else, for an SVG that states no size, and for a side beyond Picture::maxFileSide.
Picture Decode(std::string_view bytes);

/// Makes Decode the engine's picture decoder. Call it on the main thread before pictures are
/// decoded on other threads, since it also sets up here what SDL would set up at its first use,
/// unguarded.
void Install();

std::string EncodePng(const Picture& picture);

}  // namespace Orvane::PictureFiles
