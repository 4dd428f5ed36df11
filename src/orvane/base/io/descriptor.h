#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Orvane {

/// Owns an open file, folder or pipe of the operating system. Interrupted and partial calls are
/// carried on; a failure raises an IoError that names the file.
class Descriptor {
public:
    /// Takes over what a call such as `openat` has just answered, and raises its error for -1.
    Descriptor(int number, std::string name);
    /// `flags` and `mode` are those of `open`.
    static Descriptor Open(const std::filesystem::path& path, int flags, unsigned mode = 0666);

    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int number() const { return number_; }

    /// How many bytes came; 0 at the end.
    std::size_t Read(std::span<char> buffer) const;
    /// Hands over everything up to the end, a block at a time.
    void ReadBlocks(const std::function<void(std::string_view)>& take) const;
    void Write(std::string_view bytes) const;
    /// Returns once what was written would survive a loss of power.
    void Sync() const;
    /// Takes the exclusive lock of the file or folder, which the system lets go of with this
    /// descriptor, also when the process dies. False when another open of it, in this process or
    /// another, holds the lock already.
    [[nodiscard]] bool TryLock() const;

private:
    int number_;
    std::string name_;
};

/// Raises an IoError for `errno`, as "Cannot <verb> <name>: <reason>".
[[noreturn]] void RaiseSystemError(std::string_view verb, std::string_view name);

}  // namespace Orvane
