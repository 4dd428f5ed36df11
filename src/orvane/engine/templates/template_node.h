#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvane/engine/assets/asset.h"
#include "orvane/engine/scene/component.h"

namespace Orvane {

/// What a text in a template stands for: an asset, or a part of each copy.
struct TemplateLink {
    static constexpr int object = -1;
    static constexpr int transform = -2;

    ObjectRef asset;
    int node = 0;
    /// An index among the node's components, or one of the two above.
    int part = object;
};

struct TemplateField {
    const Member* member;
    /// The member's finished value, which all copies can share. For a member that holds references
    /// or objects of its own, it is the data instead, read again for each copy.
    Value value;
    bool isReadPerCopy = false;
    /// In the order in which reading the data asks for them.
    std::vector<TemplateLink> links;
};

struct TemplateComponent {
    const ComponentType* type;
    std::vector<TemplateField> fields;
};

struct TemplateNode {
    std::string name;
    std::string tag;
    /// -1 for a root.
    int parent = -1;
    /// Left out, the parent's.
    std::optional<int> layer;
    bool isActive = true;
    bool isRect = false;
    std::vector<TemplateField> transformFields;
    std::vector<TemplateComponent> components;
};

/// The nodes of these trees, parents first. Paths start at the root of a template, and above the
/// roots of a scene. Raises a FormatError that names the object and the field at fault.
std::vector<TemplateNode> ReadTemplateNodes(const Values& roots, bool isScene, AssetSource& assets);

}  // namespace Orvane
