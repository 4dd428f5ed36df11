/*
 * Turns template nodes into live objects. Build makes a dormant object with its components for
 * each node, and fills the component fields in a second pass. A field with a shared value is set
 * from it directly, while one that leads to objects is read again from its data for each copy,
 * with its links pointed at that copy. Waking comes last, from the root.
 */
#include "orvane/engine/templates/object_template.h"

#include "orvane/base/json/json.h"

namespace Orvane {
namespace {

ObjectRef Follow(const TemplateLink& link, std::span<SceneObject* const> copy) {
    if (link.asset.address) return link.asset;
    auto& object = *copy[link.node];
    Object* target = &object;
    // A part that is neither the transform nor an index from 0 up leaves the target at the object
    // itself.
    if (link.part == TemplateLink::transform) target = &object.transform();
    if (link.part >= 0) target = object.components()[link.part].get();
    return {&TypeOf<Object>(), target};
}

void ReadForCopy(const TemplateField& field, void* object, std::span<SceneObject* const> copy) {
    // The links were recorded while the same data was read with the same kind of options, so the
    // n-th call of follow belongs to the n-th link.
    auto link = field.links.begin();
    const auto follow = [&](const std::string&, const Shape::Pointer&) {
        return Follow(*link++, copy);
    };
    const ReadOptions options{
        .mode = DataMode::Graph, .isStrict = true, .resolve = follow, .isContent = true};

    const auto& member = *field.member;
    // A member with an address is read in place, which keeps the component's own defaults for what
    // the data leaves out; the others are built apart and handed to the setter.
    if (member.address)
        return ReadData(field.value, member.type(), member.address(object), options);
    const auto value = member.type().Create();
    ReadData(field.value, member.type(), value.address, options);
    member.set(object, Value::Adopt(value));
}

void WriteFields(const std::vector<TemplateField>& fields, Component& component,
                 std::span<SceneObject* const> copy) {
    // Gives the address of the most derived object, which is what the reflected members expect,
    // not that of its Component base.
    auto* object = dynamic_cast<void*>(&component);
    for (const auto& field : fields) {
        if (field.isReadPerCopy) {
            ReadForCopy(field, object, copy);
        } else {
            field.member->set(object, field.value);
        }
    }
}

}  // namespace

ORVANE_REGISTER(ObjectTemplate);

std::shared_ptr<ObjectTemplate> ObjectTemplate::Decode(const AssetFile& file) {
    return std::make_shared<ObjectTemplate>(
        ReadTemplateNodes({Json::Parse(file.bytes)}, false, file.source));
}

SceneObject& ObjectTemplate::Instantiate(Transform* parent) const {
    auto& root = *Build(parent).front();
    Wake(root);
    return root;
}

std::vector<SceneObject*> ObjectTemplate::Build(Transform* parent) const {
    std::vector<SceneObject*> copy;
    copy.reserve(nodes_.size());
    for (const auto& node : nodes_) {
        // Parents stand before their children in nodes_, so copy[node.parent] already exists.
        auto* above = node.parent < 0 ? parent : &copy[node.parent]->transform();
        auto& object =
            *copy.emplace_back(&SceneObject::CreateDormant(node.name, above, node.isRect));
        if (!node.tag.empty()) object.tag_ = node.tag;
        if (node.layer) object.layer_ = *node.layer;
        object.isActive_ = node.isActive;
        WriteFields(node.transformFields, object.transform(), copy);
        object.components_.reserve(node.components.size());
        for (const auto& component : node.components) object.AddComponent(*component.type);
    }

    // Starts only when all objects and components exist, since a field of node 0 may link to a
    // component of node 5.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        for (std::size_t part = 0; const auto& component : nodes_[i].components) {
            WriteFields(component.fields, *copy[i]->components_[part++], copy);
        }
    }
    return copy;
}

}  // namespace Orvane
