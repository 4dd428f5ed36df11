#include "orvane/engine/routines/workers.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "orvane/base/errors.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/log.h"

namespace Orvane::Workers {
namespace {

struct Pool {
    std::mutex mutex;
    std::unique_ptr<boost::asio::thread_pool> threads;
    /// Held across a join, so that a second caller waits for the pool that the first one took.
    std::mutex joining;
};

thread_local bool isWorker = false;

std::unique_ptr<boost::asio::thread_pool> TakeThreads() {
    auto& pool = Immortal<Pool>();
    std::scoped_lock lock(pool.mutex);
    return std::move(pool.threads);
}

}  // namespace

void Post(Action<> work) {
    auto& pool = Immortal<Pool>();
    std::scoped_lock lock(pool.mutex);
    if (!pool.threads) {
        const auto count = std::clamp(std::thread::hardware_concurrency(), 4u, 8u);
        pool.threads = std::make_unique<boost::asio::thread_pool>(count);
        // A worker that ends the process cannot wait for itself.
        std::atexit([] {
            if (!isWorker) Join();
        });
    }
    boost::asio::post(*pool.threads, [work = std::move(work)] {
        isWorker = true;
        Log::Guarded("A worker", work);
    });
}

void Join() {
    if (isWorker) throw InvalidOperationError("A worker cannot wait for the workers");
    const std::scoped_lock lock(Immortal<Pool>().joining);
    // Work that posts more work starts another pool.
    while (const auto threads = TakeThreads()) threads->join();
}

}  // namespace Orvane::Workers
