#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvane/base/reflection/registry.h"
#include "orvane/engine/scene/object.h"

namespace Orvane {

class Asset;

/// Where the assets that other assets name come from.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The asset of that key, decoded as `type`. Raises an error that names the key.
    virtual std::shared_ptr<Asset> Load(const std::string& key, const TypeInfo& type) = 0;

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
/// `static std::shared_ptr<T> Decode(const AssetFile&)` and an ORVANE_REGISTER. Main thread only.
class Asset : public Object {
public:
    /// The file's name without folder and extension.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Raises a FormatError that names the file.
    static std::shared_ptr<Asset> DecodeAs(const TypeInfo& type, const AssetFile& file);

    template <class T>
    static void OnRegister() {
        AddDecoder(TypeOf<T>(),
                   [](const AssetFile& file) -> std::shared_ptr<Asset> { return T::Decode(file); });
    }

protected:
    /// Destroying an asset ends its handles and lets it free what is heavy; the object itself stays
    /// for those who still share it.
    virtual void OnDestroyed() {}

private:
    using Decoder = std::shared_ptr<Asset> (*)(const AssetFile&);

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
