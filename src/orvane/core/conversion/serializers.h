// Positions and rotations as plain records, which are stored with named members.
#pragma once

#include "orvane/base/math/vectors.h"

namespace Orvane::Core {

struct Vector3Serializer {
    float x = 0;
    float y = 0;
    float z = 0;

    void Fill(Vector3 vector) { *this = {vector.x, vector.y, vector.z}; }
    Vector3 V3() const { return {x, y, z}; }

    ORVANE_DESCRIBE(Vector3Serializer, (), (x, y, z));
};

struct QuaternionSerializer {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    void Fill(Quaternion rotation) { *this = {rotation.x, rotation.y, rotation.z, rotation.w}; }
    Quaternion Q() const { return {w, x, y, z}; }

    ORVANE_DESCRIBE(QuaternionSerializer, (), (x, y, z, w));
};

}  // namespace Orvane::Core
