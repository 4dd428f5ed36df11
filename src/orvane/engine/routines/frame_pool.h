#pragma once

#include <cstddef>

/// Memory for routine frames, kept apart from everything else: a plain step reads little more
/// than the frame, so frames that are started together should lie together. Main thread only.
namespace Orvane::Detail::FramePool {

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;

}  // namespace Orvane::Detail::FramePool
