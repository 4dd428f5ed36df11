#pragma once

#include "orvane/base/lifetime/delegate.h"
#include "orvane/base/lifetime/tracked.h"
#include "orvane/sdk/bridge/plugin_link.h"

namespace SDK {

using Orvane::Action;

/// What the six services share. A base class is the service without a plug-in: it only keeps
/// callbacks. There is one callback for each kind of result; it stays after it has fired, until a
/// later request gives another. Main thread only.
class Service : public Orvane::Tracked {
protected:
    template <class Result>
    static void Keep(Action<Result>& stored, const Action<Result>& given) {
        if (given) stored = given;
    }

    /// Both or neither.
    template <class Success, class Failure>
    static void KeepPair(Action<Success>& storedSuccess, const Action<Success>& success,
                         Action<Failure>& storedFailure, const Action<Failure>& failure) {
        if (!success || !failure) return;
        storedSuccess = success;
        storedFailure = failure;
    }
};

}  // namespace SDK
