/*
 * Measures and builds rotations, and gives vectors and quaternions their array form in data.
 * Inputs without a direction lead to 0 or the identity, where dividing by their length would
 * spread NaN.
 */
#include "orvane/base/math/vectors.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/euler_angles.hpp>

namespace Orvane {

float Math::Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can put the cosine a little past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float Math::Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, so the sign is dropped. The cut below
    // turns angles under about 0.16 degrees into 0.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

Quaternion Math::FromEuler(Vector3 degrees) {
    // The rightmost factor acts first, so the factors stand in the reverse order of the turns.
    return AngleAxis(degrees.y, up) * AngleAxis(degrees.x, right) * AngleAxis(degrees.z, forward);
}

Vector3 Math::ToEuler(Quaternion rotation) {
    glm::dvec3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(glm::dquat(rotation))), angles.y,
                              angles.x, angles.z);
    // A hair below zero is rounding, and must not come out as 360.
    const auto wrap = [](double radians) {
        // For example, -90 becomes 270, while -0.00005 becomes 0.
        const auto degrees = static_cast<float>(glm::degrees(radians));
        return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion Math::AngleAxis(float degrees, Vector3 axis) {
    const auto unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion Math::LookRotation(Vector3 direction, Vector3 upwards) {
    const auto z = Normalized(direction);
    if (z == Vector3(0)) return {};
    auto x = Normalized(glm::cross(upwards, z));
    if (x == Vector3(0)) {  // Looking along `upwards`: any side will do.
        // The helper axis must not be nearly parallel to `z`. With |z.x| below 0.9, at least 0.43
        // of `right` is left once its part along `z` is taken away, so normalize has a length to
        // divide by.
        const auto side = std::abs(z.x) < 0.9f ? right : forward;
        x = glm::normalize(side - z * glm::dot(side, z));
    }
    // The columns are where right, up and forward end up, so looking along `forward` with `up`
    // gives the identity.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Value Detail::WriteFloats(std::span<const float> components) {
    return Values(components.begin(), components.end());
}

void Detail::ReadFloats(const Value& data, std::span<float> components) {
    const auto numbers = FromData<std::vector<float>>(data);
    if (numbers.size() != components.size()) {
        throw FormatError(Format("expected an array of {0} numbers", components.size()));
    }
    std::ranges::copy(numbers, components.begin());
}

Value DataForm<Quaternion>::Write(const Quaternion& rotation) {
    return ToData(Vector4(rotation.x, rotation.y, rotation.z, rotation.w));
}

Quaternion DataForm<Quaternion>::Read(const Value& data) {
    const auto parts = FromData<Vector4>(data);
    // The constructor takes w first, while the data has it last.
    return {parts.w, parts.x, parts.y, parts.z};
}

}  // namespace Orvane
