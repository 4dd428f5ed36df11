#pragma once

#include <chrono>
#include <csignal>
#include <initializer_list>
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
    /// The same for whichever of `texts` comes first, by its place in the list; -1 for none.
    int WaitForOneOf(std::initializer_list<std::string_view> texts);
    /// Reads what comes for that long, or until the program ends.
    void ReadFor(std::chrono::microseconds length);
    /// Reads to the end and gives the exit status; -1 for a program that a signal ended.
    int Wait();
    /// Sends the signal first.
    int Stop(int signal = SIGTERM);

    /// The process's number; -1 once it has ended and been waited for.
    pid_t id() const { return process_; }
    /// Standard output and standard error together, as far as they have been read.
    const std::string& output() const { return output_; }

private:
    /// False at the end, or when nothing came in `timeout`.
    bool ReadMore(std::chrono::microseconds timeout = std::chrono::minutes(1));

    pid_t process_ = -1;
    int pipe_ = -1;
    std::string output_;
};

}  // namespace Orvane::Testing
