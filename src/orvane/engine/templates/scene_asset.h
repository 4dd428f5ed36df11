#pragma once

#include <memory>

#include "orvane/engine/templates/object_template.h"

namespace Orvane {

/// Whether a scene replaces the loaded ones or joins them.
enum class SceneMode { Single, Additive };
ORVANE_DESCRIBE_ENUM(SceneMode, Single, Additive)

/// A scene that was loaded.
class Scene {
public:
    explicit Scene(int id) : id_(id) {}

    /// Destroys, inside this call, those of its objects that are left, and what their hooks make
    /// meanwhile.
    void Unload() const;

private:
    int id_;
};

/// A scene's file: `{"layers": {"Walls": 8}, "objects": [...]}`, each object as in a template.
class SceneAsset : public Asset {
public:
    explicit SceneAsset(std::vector<TemplateNode> nodes) : objects_(std::move(nodes)) {}
    static std::shared_ptr<SceneAsset> Decode(const AssetFile& file);

    /// Makes its objects. A single scene first destroys all that is not kept across scenes, and
    /// becomes the one that new roots join.
    Scene Load(SceneMode mode = SceneMode::Single) const;

private:
    ObjectTemplate objects_;
};

}  // namespace Orvane
