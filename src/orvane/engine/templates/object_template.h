#pragma once

#include <memory>
#include <vector>

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/scene/scene_object.h"
#include "orvane/engine/templates/template_node.h"

namespace Orvane {

/// A tree of objects that is read and checked once, and copied many times.
/// The file format is in docs/formats/templates.md.
class ObjectTemplate : public Asset {
public:
    explicit ObjectTemplate(std::vector<TemplateNode> nodes) : nodes_(std::move(nodes)) {}
    static std::shared_ptr<ObjectTemplate> Decode(const AssetFile& file);

    /// Makes a copy with the template's local pose. Its hooks run once all of it stands.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

private:
    friend class SceneAsset;

    /// One dormant object per node.
    std::vector<SceneObject*> Build(Transform* parent) const;
    static void Wake(SceneObject& root) { root.UpdateActivity(); }

    /// Parents before their children.
    std::vector<TemplateNode> nodes_;
};

}  // namespace Orvane
