/*
 * Destroys objects, either by marking them in the World or by tearing them down immediately.
 */
#include "orvane/engine/scene/object.h"

#include "orvane/engine/scene/world.h"

namespace Orvane {

void Destroy(Handle<Object> object) {
    if (object) World::Get().MarkForDestruction(object);
}

void DestroyImmediately(Handle<Object> object) {
    if (object && !object->isDestroyed()) object->TearDown();
}

}  // namespace Orvane
