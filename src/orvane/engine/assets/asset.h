#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/reflection/registry.h"
#include "orvane/engine/scene/object.h"

namespace Orvane {

class Asset;

struct AssetRequest {
    std::string key;
    const TypeInfo* type;
};

/// Where the assets that other assets name come from.
class AssetSource {
public:
    /// What LoadAhead began. Letting go of it drops the work that no load took.
    using Ahead = std::vector<std::shared_ptr<void>>;

    virtual ~AssetSource() = default;

    /// The asset of that key, decoded as `type`. Raises an error that names the key.
    virtual std::shared_ptr<Asset> Load(const std::string& key, const TypeInfo& type) = 0;
    /// Says that these assets are about to be loaded one after another, so that the slow part of
    /// decoding them may begin on the workers. Loads made while the result is held use that work,
    /// and give what they would have given without it. Errors wait for those loads.
    virtual Ahead LoadAhead(std::span<const AssetRequest> /*requests*/) { return {}; }

    template <class T>
    std::shared_ptr<T> Load(const std::string& key) {
        return std::static_pointer_cast<T>(Load(key, TypeOf<T>()));
    }
};

/// A file on its way to becoming an asset. Valid for the call.
struct AssetFile {
    /// Its key or path, with its extension.
    std::string_view name;
    std::string_view bytes;
    AssetSource& source;

    /// Reads the file as strict JSON into a described object, whose shared pointers to other assets
    /// are given by key.
    template <class T>
    void ReadInto(T& object) const {
        ReadInto(TypeOf<T>(), &object);
    }
    void ReadInto(const TypeInfo& type, void* object) const;
};

/// Loaded content, shared by whoever uses it. A file can be decoded as any class of asset that has
/// `static std::shared_ptr<T> Decode(const AssetFile&)` and an ORVANE_REGISTER. A class whose
/// decoding is slow may add `static std::shared_ptr<void> DecodeAhead(std::string_view name,
/// std::string bytes)`, which begins that work on the workers for a Decode that follows while its
/// result is held. Main thread only.
class Asset : public Object {
public:
    /// The file's name without folder and extension.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Raises a FormatError that names the file.
    static std::shared_ptr<Asset> DecodeAs(const TypeInfo& type, const AssetFile& file);
    /// Null, and the file not read, where the class has nothing to begin ahead.
    static std::shared_ptr<void> DecodeAheadAs(const TypeInfo& type, std::string_view name,
                                               const std::function<std::string()>& read);

    template <class T>
    static void OnRegister() {
        Ahead ahead = nullptr;
        if constexpr (requires { T::DecodeAhead(std::string_view(), std::string()); }) {
            ahead = [](std::string_view name, std::string bytes) {
                return T::DecodeAhead(name, std::move(bytes));
            };
        }
        AddDecoder(TypeOf<T>(),
                   {[](const AssetFile& file) -> std::shared_ptr<Asset> { return T::Decode(file); },
                    ahead});
    }

protected:
    /// Destroying an asset ends its handles and lets it free what is heavy; the object itself stays
    /// for those who still share it.
    virtual void OnDestroyed() {}

private:
    using Ahead = std::shared_ptr<void> (*)(std::string_view name, std::string bytes);
    struct Decoder {
        std::shared_ptr<Asset> (*decode)(const AssetFile&);
        Ahead ahead;
    };

    static void AddDecoder(const TypeInfo& type, Decoder decoder);
    void TearDown() override;

    std::string name_;
};

/// Any file, as it is.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}
    static std::shared_ptr<TextAsset> Decode(const AssetFile& file);

    const std::string& bytes() const { return bytes_; }
    /// Without a byte-order mark.
    std::string_view text() const;

private:
    std::string bytes_;
};

}  // namespace Orvane
