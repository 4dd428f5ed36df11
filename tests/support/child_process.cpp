#include "support/child_process.h"

#include <array>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "orvane/base/errors.h"

namespace Orvane::Testing {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](auto& word) { return word.data(); });

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw IoError("No pipe for " + command[0]);
    process_ = fork();
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(words[0], words.data());
        _exit(127);
    }
    close(ends[1]);
    pipe_ = ends[0];
    if (process_ < 0) throw IoError(command[0] + " could not be started");
}

ChildProcess::~ChildProcess() {
    if (process_ > 0) Stop(SIGKILL);
    close(pipe_);
}

bool ChildProcess::WaitFor(std::string_view text) {
    while (output_.find(text) == output_.npos) {
        if (!ReadMore()) return false;
    }
    return true;
}

int ChildProcess::Wait() {
    while (ReadMore()) {
    }
    int status = 0;
    waitpid(std::exchange(process_, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::Stop(int signal) {
    if (process_ < 0) throw InvalidOperationError("The program has ended already");
    kill(process_, signal);
    return Wait();
}

bool ChildProcess::ReadMore() {
    constexpr int minute = 60'000;
    pollfd readable{.fd = pipe_, .events = POLLIN};
    if (poll(&readable, 1, minute) != 1) return false;
    std::array<char, 4096> block{};
    const auto count = read(pipe_, block.data(), block.size());
    if (count > 0) output_.append(block.data(), count);
    return count > 0;
}

}  // namespace Orvane::Testing
