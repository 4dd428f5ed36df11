#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/base/reflection/data_mapping.h"

namespace Orvane {

enum class SaveLocation {
    /// Every change is written at once.
    File,
    /// Changes stay in memory until they are flushed.
    Cache,
};
ORVANE_DESCRIBE_ENUM(SaveLocation, File, Cache)

/// Typed values by key, compressed and enciphered; see docs/formats/save-files.md.
///
/// The file is read when it is first needed. One that is damaged, or has another password, raises a
/// FormatError that names it at every use but Delete, and so is never overwritten.
class SaveFile {
public:
    SaveFile(std::filesystem::path path, std::string password, SaveLocation location);

    SaveLocation location() const { return location_; }

    /// Reads the file now.
    void Open() { entries(); }

    bool Contains(std::string_view key) { return entries().contains(key); }

    /// T's default for a missing key. Raises a FormatError when what is stored is no T.
    template <class T>
    T Load(std::string_view key) {
        T value{};
        Read(key, TypeOf<T>(), &value);
        return value;
    }

    /// Stores a copy, with all that it points to.
    template <class T>
    void Save(const std::string& key, const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Put(key, std::string(value));
        } else {
            Put(key, ToData(value, DataMode::Graph));
        }
    }

    void Erase(std::string_view key);

    /// Writes a cached file. Raises an IoError, which leaves the file as it was.
    void Flush();

    /// Both the file and what is held of it.
    void Delete();

private:
    ValueMap& entries();
    void Read(std::string_view key, const TypeInfo& type, void* value);
    void Put(const std::string& key, Value data);
    void Change(const std::function<void(ValueMap&)>& change);
    ValueMap Decode(std::string_view bytes);
    void Write(const ValueMap& entries);
    void DeriveKey(std::string salt);

    std::filesystem::path path_;
    std::string password_;
    SaveLocation location_;
    /// The key is slow to derive, so a file keeps its salt.
    std::string salt_;
    std::string key_;
    std::optional<ValueMap> entries_;
};

}  // namespace Orvane
