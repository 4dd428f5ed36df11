#include "orvane/engine/host/log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "orvane/base/errors.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/text/format.h"

namespace Orvane::Log {
namespace {

/// A listener may log again, and make or drop sinks, itself among them: so while lines are being
/// written, a sink that goes leaves a gap, filled in once the outermost write is done, and one that
/// comes is appended, to hear the next line.
struct Outputs {
    std::recursive_mutex mutex;
    /// Shared, so that a listener that drops its own sink stays whole until its call returns.
    std::vector<std::shared_ptr<const Sink::Listener>> listeners;
    /// How deep the thread that holds the lock is in writes.
    int writing = 0;
};

}  // namespace

void Write(LogLevel level, std::string_view line) {
    auto& outputs = Immortal<Outputs>();
    std::scoped_lock lock(outputs.mutex);
    const auto text = Format("[{0}] {1}\n", level, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    ++outputs.writing;
    const OnScopeExit written([&] {
        if (--outputs.writing == 0) std::erase(outputs.listeners, nullptr);
    });
    const auto count = outputs.listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto listener = outputs.listeners[i]) (*listener)(level, line);
    }
}

void Escaped(std::string_view origin, const std::exception_ptr& error) {
    Error(Format("{0}: {1}", origin, MessageOf(error)));
}

Sink::Sink(Listener listener) : listener_(std::make_shared<const Listener>(std::move(listener))) {
    auto& outputs = Immortal<Outputs>();
    std::scoped_lock lock(outputs.mutex);
    outputs.listeners.push_back(listener_);
}

Sink::~Sink() {
    auto& outputs = Immortal<Outputs>();
    std::scoped_lock lock(outputs.mutex);
    if (outputs.writing > 0) {
        std::ranges::replace(outputs.listeners, listener_, nullptr);
    } else {
        std::erase(outputs.listeners, listener_);
    }
}

}  // namespace Orvane::Log
