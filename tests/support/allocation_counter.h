#pragma once

#include <cstdint>

namespace Orvane::Testing {

/// Counts the heap allocations that this thread makes from its construction on.
class AllocationCounter {
public:
    AllocationCounter();
    std::int64_t count() const;

private:
    std::int64_t start_;
};

}  // namespace Orvane::Testing
