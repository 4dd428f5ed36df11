#include "orvane/engine/routines/frame_pool.h"

#include <array>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "orvane/base/lifetime/immortal.h"

// AddressSanitizer can only see a frame that is used after its end if each frame is a heap block of
// its own, so its builds leave the pool out.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_FRAMES_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_FRAMES_ON_HEAP 1
#endif
#endif

namespace Orvane::Detail::FramePool {
namespace {

constexpr std::size_t granule = 16;
/// Larger frames are rare, and go to the heap.
constexpr std::size_t largest = 1024;

/// Starts on a cache line, so that slots of 64 bytes each fill one.
struct alignas(64) Chunk {
    std::byte bytes[64 * 1024];
};

struct FreeSlot {
    FreeSlot* next;
};

/// Slots of one size. A freed slot is the first to be used again; then come fresh ones, in the
/// order of their addresses.
struct SizeClass {
    FreeSlot* freed = nullptr;
    std::byte* fresh = nullptr;
    std::byte* end = nullptr;
};

/// Grows to the most frames ever alive at once, and gives nothing back: a game reaches that
/// figure early and again and again.
struct Pool {
    std::array<SizeClass, largest / granule> classes;
    std::vector<std::unique_ptr<Chunk>> chunks;
};

bool IsPooled(std::size_t size) {
#ifdef ORVANE_FRAMES_ON_HEAP
    return false;
#else
    return size <= largest;
#endif
}

SizeClass& ClassOf(std::size_t size) {
    return Immortal<Pool>().classes[(size - 1) / granule];
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    auto& slots = ClassOf(size);
    if (auto* slot = slots.freed) {
        slots.freed = slot->next;
        return slot;
    }
    const auto slotSize = (size + granule - 1) / granule * granule;
    if (static_cast<std::size_t>(slots.end - slots.fresh) < slotSize) {
        auto& chunk = Immortal<Pool>().chunks.emplace_back(std::make_unique_for_overwrite<Chunk>());
        slots.fresh = std::begin(chunk->bytes);
        slots.end = std::end(chunk->bytes);
    }
    return std::exchange(slots.fresh, slots.fresh + slotSize);
}

void Free(void* frame, std::size_t size) noexcept {
    if (!IsPooled(size)) return ::operator delete(frame);
    auto& slots = ClassOf(size);
    slots.freed = new (frame) FreeSlot{slots.freed};
}

}  // namespace Orvane::Detail::FramePool
