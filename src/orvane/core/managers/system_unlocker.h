#pragma once

#include "orvane/engine/routines/routine.h"

namespace Orvane {

/// A game system that starts working only once a condition of the game is met. A manager that
/// implements this is registered with the SystemManager when it is made.
class ISystemUnlocker {
public:
    virtual ~ISystemUnlocker() = default;

    virtual bool isUnlocked() const = 0;
    virtual bool IsUnlockConditionValid() = 0;
    virtual Routine TryUnlock() = 0;
};

}  // namespace Orvane
