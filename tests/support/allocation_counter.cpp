/*
 * Counts heap allocations per thread, through operator new or the sanitizers' hook, and measures
 * each counter from the total at its construction.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
constinit thread_local std::int64_t allocations = 0;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers need their own operator new, and report each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure, so at least one is
    // asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace Orvane::Testing {

AllocationCounter::AllocationCounter() : start_(allocations) {}

std::int64_t AllocationCounter::count() const {
    return allocations - start_;
}

}  // namespace Orvane::Testing
