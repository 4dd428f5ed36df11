/*
 * Starts a program with both its outputs on one pipe and collects them in a growing buffer. Every
 * wait goes through ReadMore, and searches cover all output so far, so text that was already found
 * is found again.
 */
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
    // One more than the words, as execvp needs a null pointer at the end.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](auto& word) { return word.data(); });

    std::array<int, 2> ends{};
    // The copies that dup2 makes lose this flag, so only they survive into the program.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw IoError("No pipe for " + command[0]);
    process_ = fork();
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(words[0], words.data());
        _exit(127);
    }
    // While the parent held this end open, reading would never reach the end of the output.
    close(ends[1]);
    pipe_ = ends[0];
    if (process_ < 0) throw IoError(command[0] + " could not be started");
}

ChildProcess::~ChildProcess() {
    if (process_ > 0) Stop(SIGKILL);
    close(pipe_);
}

bool ChildProcess::WaitFor(std::string_view text) {
    return WaitForOneOf({text}) == 0;
}

int ChildProcess::WaitForOneOf(std::initializer_list<std::string_view> texts) {
    do {
        auto first = output_.npos;
        int found = -1;
        for (int index = 0; const auto text : texts) {
            // npos is the largest value, so a text that is missing never wins. On a tie the
            // earlier one in the list stays.
            if (const auto at = output_.find(text); at < first) {
                first = at;
                found = index;
            }
            ++index;
        }
        if (found >= 0) return found;
    } while (ReadMore());
    return -1;
}

void ChildProcess::ReadFor(std::chrono::microseconds length) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + length;
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        // False with time left means that the output ended; otherwise the time just ran out.
        if (!ReadMore(std::chrono::duration_cast<std::chrono::microseconds>(end - now)) &&
            Clock::now() < end) {
            return;
        }
    }
}

int ChildProcess::Wait() {
    // Empties the pipe first, since a program blocked on a full pipe would never exit.
    while (ReadMore()) {
    }
    int status = 0;
    // Clears the number, so the destructor cannot signal a process that has since taken it.
    waitpid(std::exchange(process_, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::Stop(int signal) {
    if (process_ < 0) throw InvalidOperationError("The program has ended already");
    kill(process_, signal);
    return Wait();
}

bool ChildProcess::ReadMore(std::chrono::microseconds timeout) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    const timespec wait{.tv_sec = seconds.count(),
                        .tv_nsec = std::chrono::nanoseconds(timeout - seconds).count()};
    pollfd readable{.fd = pipe_, .events = POLLIN};
    if (ppoll(&readable, 1, &wait, nullptr) != 1) return false;
    std::array<char, 4096> block{};
    const auto count = read(pipe_, block.data(), block.size());
    if (count > 0) output_.append(block.data(), count);
    return count > 0;
}

}  // namespace Orvane::Testing
