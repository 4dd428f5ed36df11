#pragma once

#include <sys/types.h>

namespace Orvane::Testing {

/// Whether the thread of this process sleeps, as one that waits for a lock or another thread does,
/// or has ended. For a test that must let a thread begin to wait before it lets go of what it
/// waits for.
bool IsAsleep(pid_t thread);

}  // namespace Orvane::Testing
