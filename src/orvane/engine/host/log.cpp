#include "orvane/engine/host/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "orvane/base/errors.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/format.h"

namespace Orvane::Log {
namespace {

struct Outputs {
    std::recursive_mutex mutex;
    std::vector<const Sink::Listener*> listeners;
};

}  // namespace

void Write(LogLevel level, std::string_view line) {
    auto& outputs = Immortal<Outputs>();
    std::scoped_lock lock(outputs.mutex);
    const auto text = Format("[{0}] {1}\n", level, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    for (const auto* listener : outputs.listeners) (*listener)(level, line);
}

void Escaped(std::string_view origin, const std::exception_ptr& error) {
    Error(Format("{0}: {1}", origin, MessageOf(error)));
}

Sink::Sink(Listener listener) : listener_(std::move(listener)) {
    auto& outputs = Immortal<Outputs>();
    std::scoped_lock lock(outputs.mutex);
    outputs.listeners.push_back(&listener_);
}

Sink::~Sink() {
    auto& outputs = Immortal<Outputs>();
    std::scoped_lock lock(outputs.mutex);
    std::erase(outputs.listeners, &listener_);
}

}  // namespace Orvane::Log
