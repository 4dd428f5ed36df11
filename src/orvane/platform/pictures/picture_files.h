#pragma once

#include <string>
#include <string_view>

#include "orvane/engine/render/picture.h"

/// Usable from any thread.
namespace Orvane::PictureFiles {

/// Reads PNG, JPEG or SVG, the last at the size that it states. Raises a FormatError for anything
/// else. Hand it to Picture::SetDecoder.
Picture Decode(std::string_view bytes);

std::string EncodePng(const Picture& picture);

}  // namespace Orvane::PictureFiles
