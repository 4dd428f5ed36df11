/*
 * Steps the engine until a condition holds, with a short sleep after each frame that gives other
 * threads time.
 */
#include "support/frames.h"

#include <chrono>
#include <thread>

namespace Orvane::Testing {

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 1min;
    // A condition that already holds costs no frame.
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        Engine::Step(seconds);
        std::this_thread::sleep_for(200us);
    }
    return true;
}

}  // namespace Orvane::Testing
