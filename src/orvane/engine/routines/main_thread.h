#pragma once

#include "orvane/base/lifetime/delegate.h"

/// The way back from other threads.
namespace Orvane::MainThread {

/// From any thread. Actions run at the start of the next frame, in the order posted.
void Post(Action<> action);

/// Whether the caller is the thread that steps the frames or, before the first frame, the one that
/// loaded the engine.
bool isCurrent();

// For the frame loop.
void RunPosted();
void DropPosted();

}  // namespace Orvane::MainThread
