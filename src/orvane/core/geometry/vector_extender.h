#pragma once

#include <string>

#include "orvane/base/math/vectors.h"
#include "orvane/base/text/format.h"

namespace Orvane::Core::VectorExtender {

/// The components between separators, as StringExtender::ToVector reads them back.
template <glm::length_t N>
std::string ToDataString(glm::vec<N, float> vector, char separator) {
    auto text = ToText(vector[0]);
    for (glm::length_t at = 1; at < N; ++at) text += separator + ToText(vector[at]);
    return text;
}

}  // namespace Orvane::Core::VectorExtender
