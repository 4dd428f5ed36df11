#include "orvane/engine/routines/workers.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/host/log.h"

namespace Orvane::Workers {
namespace {

struct Pool {
    std::mutex mutex;
    std::unique_ptr<boost::asio::thread_pool> threads;
};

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
        std::atexit(Join);
    }
    boost::asio::post(*pool.threads, [work = std::move(work)] { Log::Guarded("A worker", work); });
}

void Join() {
    // Work that posts more work starts another pool.
    while (const auto threads = TakeThreads()) threads->join();
}

}  // namespace Orvane::Workers
