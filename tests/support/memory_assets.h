#pragma once

#include <map>
#include <string>

#include "orvane/engine/templates/object_template.h"

namespace Orvane::Testing {

/// Assets from texts, for tests that need no asset package.
class MemoryAssets : public AssetSource {
public:
    using AssetSource::Load;

    std::shared_ptr<Asset> Load(const std::string& key, const TypeInfo& type) override {
        if (!files.contains(key)) throw MissingKeyError("there is no asset " + key);
        return Asset::DecodeAs(type, {key, files[key], *this});
    }

    /// A copy of the template with this text.
    SceneObject& Instantiate(std::string json, Transform* parent = nullptr) {
        files["Test.prefab"] = std::move(json);
        return Load<ObjectTemplate>("Test.prefab")->Instantiate(parent);
    }

    std::map<std::string, std::string> files;
};

}  // namespace Orvane::Testing
