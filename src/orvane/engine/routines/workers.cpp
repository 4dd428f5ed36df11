#include "orvane/engine/routines/workers.h"

#include <algorithm>
#include <condition_variable>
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
    /// Pools that a caller of Join has taken and not yet joined; every other caller waits for them.
    int joining = 0;
    std::condition_variable joined;
};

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
    auto& pool = Immortal<Pool>();
    std::unique_lock lock(pool.mutex);
    for (;;) {
        if (auto threads = std::move(pool.threads)) {
            // Work that posts more work starts another pool, which the loop takes next.
            ++pool.joining;
            lock.unlock();
            threads->join();
            threads.reset();
            lock.lock();
            --pool.joining;
            pool.joined.notify_all();
        } else if (pool.joining == 0) {
            return;
        } else {
            pool.joined.wait(lock);
        }
    }
}

}  // namespace Orvane::Workers
