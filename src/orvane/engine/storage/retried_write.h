#pragma once

#include <string>
#include <utility>

#include "orvane/base/errors.h"

namespace Orvane {

/// A write of what must outlast the run, which may fail, as on a full disk. A phone ends an app
/// without a word, so the owner tries a failed write again once it IsDue, and not only at its next
/// change. The failure is logged once until a write succeeds, so that a disk that stays full does
/// not flood the log. Main thread only.
class RetriedWrite {
public:
    /// `failure` is the error logged, before the IoError's message.
    explicit RetriedWrite(std::string failure) : failure_(std::move(failure)) {}

    /// Runs `write` now. An IoError from it is caught, and the write is due again a second later.
    void Try(const auto& write) {
        Started();
        try {
            write();
            hasFailed_ = false;
        } catch (const IoError& error) {
            Failed(error);
        }
    }

    /// The last try failed, and a second has gone by since.
    bool IsDue() const;

private:
    void Started();
    void Failed(const IoError& error);

    std::string failure_;
    bool hasFailed_ = false;
    double lastTry_ = 0;
};

}  // namespace Orvane
