#pragma once

#include "orvane/base/lifetime/handle.h"
#include "orvane/base/lifetime/tracked.h"

namespace Orvane {

/// Base of what the engine can destroy: scene objects, components and assets. Main thread only.
class Object : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True from the moment its destruction begins. Handles hold until its hooks have run, and its
    /// memory until the frame ends.
    bool isDestroyed() const { return isDestroyed_; }

protected:
    Object() = default;

private:
    friend class Asset;
    friend class Component;
    friend class SceneObject;
    friend class World;
    friend void DestroyImmediately(Handle<Object> object);

    virtual void TearDown() = 0;

    bool isDestroyed_ = false;
};

/// Destroys the object once this frame's updates are over; until then it is as alive as before.
/// Does nothing for one that is gone.
void Destroy(Handle<Object> object);

/// Destroys the object inside this call. Safe also from its own code.
void DestroyImmediately(Handle<Object> object);

}  // namespace Orvane
