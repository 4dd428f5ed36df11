/*
 * Times the retries of a failed write by the real-time clock, and logs the first failure alone
 * until a success in Try clears hasFailed_.
 */
#include "orvane/engine/storage/retried_write.h"

#include "orvane/base/text/format.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/host/log.h"

namespace Orvane {

bool RetriedWrite::IsDue() const {
    return hasFailed_ && Clock::realTime() - lastTry_ > 1;
}

void RetriedWrite::Started() {
    lastTry_ = Clock::realTime();
}

void RetriedWrite::Failed(const IoError& error) {
    if (!std::exchange(hasFailed_, true)) Log::Error(Format("{0}: {1}", failure_, error.what()));
}

}  // namespace Orvane
