/*
 * Forks a child to run the callback and turns its exit status into a check of the calling test.
 */
#include "support/earlier_run.h"

#include <cstdio>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvane::Testing {

void InAnEarlierRun(const std::function<void()>& run) {
    // Text still buffered here would be copied by the fork and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
        std::fflush(stdout);
        _exit(testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "The earlier run failed";
}

}  // namespace Orvane::Testing
