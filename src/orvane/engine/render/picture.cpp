#include "orvane/engine/render/picture.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"
#include "orvane/engine/routines/workers.h"

namespace Orvane {
namespace {

std::atomic<Picture::Decoder> hostDecoder = nullptr;

Picture DecodeWithHost(std::string_view bytes) {
    const auto decode = hostDecoder.load();
    if (!decode) throw InvalidOperationError("the host has set no picture decoder");
    return decode(bytes);
}

/// Shared by the worker that decodes and the thread that asked, so that either may let go first.
struct PendingDecode {
    std::string bytes;
    std::promise<Picture> picture;
};

/// What DecodeAhead hands out. Decode looks among those alive on its thread.
class DecodedAhead {
public:
    explicit DecodedAhead(std::shared_ptr<PendingDecode> pending)
        : pending_(std::move(pending)), picture_(pending_->picture.get_future()) {
        onThisThread.push_back(this);
    }
    ~DecodedAhead() { std::erase(onThisThread, this); }
    DecodedAhead(const DecodedAhead&) = delete;
    DecodedAhead& operator=(const DecodedAhead&) = delete;

    /// Waits for the picture of these bytes, once; raises its error.
    static std::optional<Picture> Take(std::string_view bytes) {
        for (auto* ahead : onThisThread) {
            if (ahead->isTaken_ || ahead->pending_->bytes != bytes) continue;
            ahead->isTaken_ = true;
            return ahead->picture_.get();
        }
        return std::nullopt;
    }

private:
    static thread_local std::vector<DecodedAhead*> onThisThread;

    std::shared_ptr<PendingDecode> pending_;
    std::future<Picture> picture_;
    bool isTaken_ = false;
};

thread_local std::vector<DecodedAhead*> DecodedAhead::onThisThread;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint((channel > 0 ? std::min(channel, 1.0f) : 0) * 255));
}

}  // namespace

PackedColor PackedColor::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Picture::Picture(PixelSize size, Color fill) : size_(size) {
    if (size.x < 0 || size.y < 0) {
        throw ArgumentError(Format("a picture cannot be {0}x{1} pixels", size.x, size.y));
    }
    pixels_.assign(static_cast<std::size_t>(size.x) * size.y, PackedColor::From(fill));
}

Picture Picture::Decode(std::string_view bytes) {
    if (auto picture = DecodedAhead::Take(bytes)) return std::move(*picture);
    return DecodeWithHost(bytes);
}

std::shared_ptr<void> Picture::DecodeAhead(std::string bytes) {
    auto pending = std::make_shared<PendingDecode>(std::move(bytes));
    auto ahead = std::make_shared<DecodedAhead>(pending);
    Workers::Post([pending = std::move(pending)] {
        // An error is handed over only once its catch block has ended, which drops a reference
        // that must not be the last one while the main thread reads it.
        std::exception_ptr error;
        try {
            pending->picture.set_value(DecodeWithHost(pending->bytes));
            return;
        } catch (...) {
            error = std::current_exception();
        }
        pending->picture.set_exception(std::move(error));
    });
    return ahead;
}

void Picture::SetDecoder(Decoder decoder) {
    hostDecoder = decoder;
}

void Picture::MakeOpaque() {
    for (auto& pixel : pixels_) pixel.a = 255;
}

std::size_t Picture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) {
        throw RangeError(
            Format("({0}, {1}) lies outside a picture of {2}x{3}", x, y, size_.x, size_.y));
    }
    return static_cast<std::size_t>(y) * size_.x + x;
}

}  // namespace Orvane
