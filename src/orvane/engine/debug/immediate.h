#pragma once

#include <string>

#include "orvane/base/math/color.h"
#include "orvane/base/math/rect.h"

/// Controls for developers, which need no template: each shows, over everything else, in the frames
/// in which it is asked for. Ask from OnFrame, in the same order each frame. Areas are in pixels
/// from the screen's top left. Main thread only.
namespace Orvane::Immediate {

/// True in the frame in which it is clicked.
bool Button(Rect area, std::string text, float fontSize);

void Label(Rect area, std::string text, float fontSize, Color color = Color::white());

}  // namespace Orvane::Immediate
