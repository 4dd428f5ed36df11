#include "support/asleep.h"

#include "orvane/base/io/files.h"
#include "orvane/base/text/format.h"

namespace Orvane::Testing {

bool IsAsleep(pid_t thread) {
    const auto stat = Files::ReadIfExists(Format("/proc/self/task/{0}/stat", thread));
    // The state follows the name, which is in brackets and may hold any character.
    return !stat || stat->substr(stat->rfind(')') + 2, 1) == "S";
}

}  // namespace Orvane::Testing
