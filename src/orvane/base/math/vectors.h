// The world is left-handed with y up and z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "orvane/base/reflection/data_mapping.h"

namespace Orvane {

/// Vectors start at zero, quaternions and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
/// Indexed by column, then row.
using Matrix4 = glm::mat4;

namespace Math {

inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};

/// Zero for a vector no longer than 1e-5.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// From 0 to 180; 0 when either vector has next to no length.
float Angle(Vector3 a, Vector3 b);
/// From 0 to 180; exactly 0 for rotations that are next to equal.
float Angle(Quaternion a, Quaternion b);

/// Turns about z, then about x, then about y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The identity for a direction of no length.
Quaternion LookRotation(Vector3 direction, Vector3 upwards = up);

}  // namespace Math

namespace Detail {
Value WriteFloats(std::span<const float> components);
/// Raises a FormatError unless the data is an array of as many numbers.
void ReadFloats(const Value& data, std::span<float> components);
}  // namespace Detail

/// [x, y, z]
template <glm::length_t N>
struct DataForm<glm::vec<N, float>> {
    static Value Write(const glm::vec<N, float>& vector) {
        return Detail::WriteFloats({&vector.x, N});
    }
    static glm::vec<N, float> Read(const Value& data) {
        glm::vec<N, float> vector;
        Detail::ReadFloats(data, {&vector.x, N});
        return vector;
    }
};

/// [x, y, z, w]
template <>
struct DataForm<Quaternion> {
    static Value Write(const Quaternion& rotation);
    static Quaternion Read(const Value& data);
};

}  // namespace Orvane
