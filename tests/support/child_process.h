#pragma once

#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Orvane::Testing {

/// A program that runs beside the test, and no longer than this object or its thread.
class ChildProcess {
public:
    /// The first word is the program: a path, or a name on the PATH.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads until the output holds `text`. False when it ended, or was silent for a minute.
    [[nodiscard]] bool WaitFor(std::string_view text);
    /// Reads to the end and gives the exit status; -1 for a program that a signal ended.
    int Wait();
    /// Sends the signal first.
    int Stop(int signal = SIGTERM);

    /// Standard output and standard error together, as far as they have been read.
    const std::string& output() const { return output_; }

private:
    bool ReadMore();

    pid_t process_ = -1;
    int pipe_ = -1;
    std::string output_;
};

}  // namespace Orvane::Testing
