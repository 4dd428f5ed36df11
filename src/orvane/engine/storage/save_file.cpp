/*
 * Holds a map of values whose file is a plain header, made of the magic and a salt, followed by
 * compressed JSON encrypted with AES-GCM under a key derived from the password. All access goes
 * through entries(), which decodes the file once and keeps the result. Put and Erase pass their
 * edit to Change, which applies it in memory for a later Flush or writes it at once, depending on
 * the location. Decoding leaves key_ and salt_ set, and later writes use them again.
 */
#include "orvane/engine/storage/save_file.h"

#include <algorithm>

#include "orvane/base/compression/gzip.h"
#include "orvane/base/crypto/aes.h"
#include "orvane/base/crypto/digest.h"
#include "orvane/base/crypto/random_bytes.h"
#include "orvane/base/io/files.h"
#include "orvane/base/json/json.h"
#include "orvane/base/text/utf8.h"

namespace Orvane {
namespace {

constexpr std::string_view magic = "OVSAVE1\n";
constexpr std::size_t saltSize = 16;
// 8 bytes of magic and 16 of salt make 24; the encrypted part starts there.
constexpr std::size_t headerSize = magic.size() + saltSize;
constexpr std::size_t keySize = 32;
constexpr int keyIterations = 10'000;

/// JSON holds only UTF-8, so any other text would come back changed, or not at all as a key.
bool IsAllUtf8(const Value& data) {
    if (const auto* text = data.TryAs<std::string>()) return Utf8::IsValid(*text);
    if (const auto* items = data.TryAs<Values>()) return std::ranges::all_of(*items, IsAllUtf8);
    if (const auto* members = data.TryAs<ValueMap>()) {
        return std::ranges::all_of(*members, [](const auto& member) {
            return Utf8::IsValid(member.first) && IsAllUtf8(member.second);
        });
    }
    return true;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path, std::string password, SaveLocation location)
    : path_(std::move(path)), password_(std::move(password)), location_(location) {}

void SaveFile::Erase(std::string_view key) {
    if (Contains(key)) Change([&](ValueMap& entries) { entries.erase(key); });
}

void SaveFile::Flush() {
    // entries() is evaluated first and raises for a file that cannot be decoded, so Write never
    // replaces such a file.
    if (location_ == SaveLocation::Cache) Write(entries());
}

void SaveFile::Delete() {
    std::error_code error;
    // A file that is already missing sets no error here, so deleting twice is fine.
    std::filesystem::remove(path_, error);
    if (error) throw IoError(Format("Cannot delete {0}: {1}", path_.string(), error.message()));
    // An empty map rather than no map: the next use starts afresh without reading the disk.
    entries_.emplace();
}

ValueMap& SaveFile::entries() {
    if (!entries_) {
        const auto bytes = Files::ReadIfExists(path_);
        // If Decode throws, entries_ stays unset, so the next use reads the file again and raises
        // again.
        entries_ = bytes ? Decode(*bytes) : ValueMap();
    }
    return *entries_;
}

void SaveFile::Read(std::string_view key, const TypeInfo& type, void* value) {
    const auto* data = entries().Find(key);
    try {
        if (data) ReadData(*data, type, value, {DataMode::Graph});
    } catch (const FormatError& error) {
        throw FormatError(Format("{0}, key \"{1}\": {2}", path_.string(), key, error.what()));
    }
}

void SaveFile::Put(const std::string& key, Value data) {
    if (!Utf8::IsValid(key) || !IsAllUtf8(data)) {
        throw ArgumentError(Format("{0}, key {1}: a text that is not UTF-8 cannot be saved",
                                   path_.string(), Json::Dump(key)));
    }
    // Parsed again, as the next run will: what cannot come back must not get in.
    data = Json::Parse(Json::Dump(Values{std::move(data)})).As<Values>().front();
    Change([&](ValueMap& entries) { entries[key] = data; });
}

void SaveFile::Change(const std::function<void(ValueMap&)>& change) {
    if (location_ == SaveLocation::Cache) return change(entries());
    // The edit is made on a copy, and entries_ takes it only after Write returns. If the write
    // throws, memory still holds what it held before.
    auto changed = entries();
    change(changed);
    Write(changed);
    entries_ = std::move(changed);
}

ValueMap SaveFile::Decode(std::string_view bytes) {
    try {
        if (!bytes.starts_with(magic) || bytes.size() < headerSize)
            throw FormatError("no save file");
        DeriveKey(std::string(bytes.substr(magic.size(), saltSize)));
        // The header passed here must equal the one Write passed when encrypting, so the salt and
        // magic are bound to the content.
        const auto packed =
            Aes::DecryptGcm(key_, bytes.substr(headerSize), bytes.substr(0, headerSize));
        return Json::Read<ValueMap>(Gzip::Decompress(packed));
    } catch (const Error& error) {
        throw FormatError(Format("The save file {0} is damaged or has another password: {1}",
                                 path_.string(), error.what()));
    }
}

void SaveFile::Write(const ValueMap& entries) {
    // The key is empty only if no file was decoded and nothing was written yet; a new file then
    // gets a random salt.
    if (key_.empty()) DeriveKey(RandomBytes(saltSize));
    const auto header = std::string(magic) + salt_;
    Files::CreateFolder(path_.parent_path());
    Files::Replace(path_,
                   header + Aes::EncryptGcm(key_, Gzip::Compress(Json::Dump(entries)), header));
}

// Sets the key and its salt together, since Write puts salt_ in the header and the next run must
// derive the same key from it.
void SaveFile::DeriveKey(std::string salt) {
    key_ = Pbkdf2(DigestKind::Sha256, password_, salt, keyIterations, keySize);
    salt_ = std::move(salt);
}

}  // namespace Orvane
