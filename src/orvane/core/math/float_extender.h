#pragma once

#include <span>
#include <string>
#include <vector>

#include "orvane/engine/tween/tween.h"

/// What draws at random is for the main thread only.
namespace Orvane::Core::FloatExtender {

/// Either end may be the smaller.
float Clamp(float value, float from, float to);
/// The nearer end, and `to` for a tie.
float Spite(float value, float from, float to);

/// True with the chance `value`, from 0 to 1.
bool RandomSuccess(float value);

/// The position of the first greatest weight; 0 when none is above 0.
int MaxWeight(std::span<const float> weights);
/// A position, each as likely as its weight says; 0 when none is above 0.
int RandomWeight(std::span<const float> weights);
/// Sets each weight that it draws to 0.
std::vector<int> RandomWeight(std::span<float> weights, int count);

/// Halves go to the even neighbour. `digits` outside 0 to 15 raise a RangeError.
float Round(double value, int digits);
/// Rounded likewise, without trailing zeros.
std::string ToString(double value, int digits);

/// Animates a copy that nobody sees: what the caller gets is the tween, with its callbacks.
Tween TweenTo(float self, float end, float duration, Ease ease);

}  // namespace Orvane::Core::FloatExtender
