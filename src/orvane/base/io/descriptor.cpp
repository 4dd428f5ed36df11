#include "orvane/base/io/descriptor.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane {

void RaiseSystemError(std::string_view verb, std::string_view name) {
    const auto reason = std::generic_category().message(errno);
    throw IoError(Format("Cannot {0} {1}: {2}", verb, name, reason));
}

Descriptor::Descriptor(int number, std::string name) : number_(number), name_(std::move(name)) {
    if (number_ < 0) RaiseSystemError("open", name_);
}

Descriptor Descriptor::Open(const std::filesystem::path& path, int flags, unsigned mode) {
    return {::open(path.c_str(), flags | O_CLOEXEC, mode), path};
}

Descriptor::Descriptor(Descriptor&& other) noexcept
    : number_(std::exchange(other.number_, -1)), name_(std::move(other.name_)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    std::swap(name_, other.name_);
    return *this;
}

Descriptor::~Descriptor() {
    if (number_ >= 0) ::close(number_);
}

std::size_t Descriptor::Read(std::span<char> buffer) const {
    while (true) {
        const auto count = ::read(number_, buffer.data(), buffer.size());
        if (count >= 0) return count;
        if (errno != EINTR) RaiseSystemError("read", name_);
    }
}

void Descriptor::ReadBlocks(const std::function<void(std::string_view)>& take) const {
    std::array<char, 65536> block;
    while (const auto count = Read(block)) take({block.data(), count});
}

void Descriptor::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto count = ::write(number_, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            RaiseSystemError("write", name_);
        }
    }
}

void Descriptor::Sync() const {
    // EINVAL: this file system has nothing to sync, as some say of their folders.
    if (::fsync(number_) != 0 && errno != EINVAL) RaiseSystemError("sync", name_);
}

bool Descriptor::TryLock() const {
    while (::flock(number_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) RaiseSystemError("lock", name_);
    }
    return true;
}

}  // namespace Orvane
