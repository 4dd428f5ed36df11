/*
 * Reads the written form of a template or scene into a flat list of nodes, and checks it on the
 * way. ReadTree first lays out the nodes and puts their raw fields aside in unread_, where a node
 * and its fields share one index. AssetsNamed then goes through those fields to tell the source
 * which assets will be needed. Last, ReadFieldsOf reads them for real, recording a link for each
 * reference and keeping either a finished value to share or the data to read again for each copy.
 * Errors gather their place on the way out through At.
 */
#include "orvane/engine/templates/template_node.h"

#include <algorithm>

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {
namespace {

/// An object as it is written.
struct ObjectData {
    std::string name;
    std::string tag;
    // Kept as a raw Value because it may be a layer's name or its number.
    Value layer;
    bool active = true;
    // Optional, so that an empty "rect" or "transform" still counts as given and decides the kind
    // of the node.
    std::optional<ValueMap> transform;
    std::optional<ValueMap> rect;
    ValueMap components;
    Values children;
    ORVANE_DESCRIBE(ObjectData, (),
                    (name, tag, layer, active, transform, rect, components, children));
};

/// Whether copies can share one value of the type: true unless it leads to objects, assets aside.
bool IsShareable(const TypeInfo& type, std::vector<const TypeInfo*> open = {}) {
    // `open` holds the types on the way down to this one. Meeting one again ends the recursion
    // with true, which leaves the answer to the other members.
    if (std::ranges::count(open, &type)) return true;
    open.push_back(&type);
    if (const auto* pointer = type.shapeAs<Shape::Pointer>()) {
        // Of all pointers, only an owning one to an asset can be shared; any other would tie the
        // copies to the same object.
        return pointer->owns && pointer->target().IsA(TypeOf<Asset>());
    }
    if (const auto* list = type.shapeAs<Shape::List>()) return IsShareable(list->element(), open);
    if (const auto* map = type.shapeAs<Shape::Map>()) return IsShareable(map->mapped(), open);
    if (const auto* optional = type.shapeAs<Shape::Optional>()) {
        return IsShareable(optional->element(), open);
    }
    return std::ranges::all_of(type.members, [&](const Member& member) {
        // A member without a setter cannot be filled from data, so it does not count. A type with
        // no members at all, and none of the shapes above, is shareable.
        return !member.set || IsShareable(member.type(), open);
    });
}

class TemplateReader {
public:
    TemplateReader(bool isScene, AssetSource& assets) : isScene_(isScene), assets_(assets) {}

    std::vector<TemplateNode> Read(const Values& roots) {
        // References may point ahead, so the tree comes first and the fields after it.
        for (const auto& root : roots) ReadTree(root, -1);
        // Decoding the assets that the fields name is most of the time that reading takes, so the
        // source hears of all of them first and may decode them side by side.
        const auto ahead = assets_.LoadAhead(AssetsNamed());
        for (int node = 0; node < std::ssize(nodes_); ++node) {
            At(PathOf(node), [&] { ReadFieldsOf(node); });
        }
        // Moves the nodes out of the reader, which therefore serves for one Read only.
        return std::move(nodes_);
    }

private:
    struct UnreadFields {
        ValueMap transform;
        // Runs parallel to the node's components, one map for each.
        std::vector<ValueMap> components;
    };

    // Nested calls put the outer place in front, so a fault in a field reads like "Root/Door:
    // rect: size: ...", with the object's path, the part and the field.
    static void At(std::string_view place, const auto& read) {
        try {
            read();
        } catch (const Error& error) {
            throw FormatError(Format("{0}: {1}", place, error.what()));
        }
    }

    void ReadTree(const Value& data, int parent) {
        const int index = static_cast<int>(nodes_.size());
        const auto* members = data.TryAs<ValueMap>();
        const auto* name = members ? members->Find("name") : nullptr;
        // The node is added before its data is checked, with a name read leniently, so that PathOf
        // can already name it in an error. Adding it before its children also gives the order
        // parents first: a root with children A and C, where A has a child B, yields root 0, A 1,
        // B 2, C 3.
        nodes_.push_back({.name = name ? name->ToString() : "Object", .parent = parent});

        ObjectData object;
        At(PathOf(index), [&] {
            if (!members) throw FormatError("expected an object");
            object = FromData<ObjectData>(data, {.isStrict = true});
            ReadObject(object, nodes_.back());
        });
        // Outside At, since a child reports its own full path and would otherwise have the
        // parent's path put in front again.
        for (const auto& child : object.children) ReadTree(child, index);
    }

    void ReadObject(const ObjectData& object, TemplateNode& node) {
        if (object.transform && object.rect)
            throw FormatError("give \"transform\" or \"rect\", not both");
        node.tag = object.tag;
        node.isActive = object.active;
        // With neither "rect" nor "transform" given, a node takes the kind of its parent, so a
        // plain child of a rect is a rect too. An explicit "transform" overrides that.
        node.isRect =
            object.rect || (!object.transform && node.parent >= 0 && nodes_[node.parent].isRect);
        if (!object.layer.isNull()) {
            const auto* layerName = object.layer.TryAs<std::string>();
            node.layer = layerName ? Layers::Find(*layerName) : FromData<int>(object.layer);
            // One check serves both the name and the number: valid layers run from 0 to count - 1.
            // Without a layer in the data, node.layer stays unset and Build leaves the object's
            // own.
            if (node.layer < 0 || node.layer >= Layers::count) {
                throw FormatError(Format("there is no layer \"{0}\"", object.layer));
            }
        }

        // Added exactly once per node, which keeps unread_ in step with nodes_. At most one of the
        // two maps is present here, so the order of the fallbacks loses nothing.
        auto& unread =
            unread_.emplace_back(object.rect.value_or(object.transform.value_or(ValueMap())));
        for (const auto& [typeName, content] : object.components) {
            const auto* several = content.TryAs<Values>();
            // A type's content is one map of fields, or a list of maps for several components of
            // that type: a list of two maps gives two components, an empty list none.
            for (const auto& fields : several ? *several : Values{content}) {
                node.components.push_back({&ComponentType::Named(typeName)});
                At(typeName, [&] { unread.components.push_back(FromData<ValueMap>(fields)); });
            }
        }
    }

    void ReadFieldsOf(int index) {
        auto& node = nodes_[index];
        const auto& transformType = node.isRect ? TypeOf<RectTransform>() : TypeOf<Transform>();
        At(node.isRect ? "rect" : "transform", [&] {
            node.transformFields =
                ReadFields(unread_[index].transform, transformType, nullptr, index);
        });
        for (std::size_t i = 0; auto& component : node.components) {
            const auto& type = *component.type->type;
            // A fresh component serves as the target for reading, so fields with an address are
            // tried out on a real instance with its defaults.
            const auto sample = component.type->create();
            At(type.name, [&] {
                component.fields = ReadFields(unread_[index].components[i++], type,
                                              dynamic_cast<void*>(sample.get()), index);
                // Runs after the last field is read, and inside At, so that a complaint names the
                // component type.
                sample->CheckFields();
            });
        }
    }

    /// The assets that the fields name, in the order in which reading them would load them. Data
    /// at fault is passed over here; reading the fields raises it with its place.
    std::vector<AssetRequest> AssetsNamed() const {
        std::vector<AssetRequest> requests;
        const auto note = [&](const std::string& text, const Shape::Pointer& wanted) {
            // Owning pointers name assets. The others are paths to objects, which need no loading
            // and are left for Resolve.
            if (wanted.owns) requests.push_back({text, &wanted.target()});
            return ObjectRef();
        };
        const auto collect = [&](const ValueMap& members, const TypeInfo& type) {
            for (const auto& [name, data] : members) {
                const auto* member = type.FindMember(name);
                if (!member || !member->set) continue;
                try {
                    const auto scratch = member->type().Create();
                    // Read only for the calls to `note`; what was noted before an error stays in
                    // the list.
                    ReadData(data, member->type(), scratch.address, {DataMode::Graph, true, note});
                } catch (const Error&) {
                }
            }
        };
        for (std::size_t index = 0; const auto& node : nodes_) {
            const auto& unread = unread_[index++];
            collect(unread.transform, node.isRect ? TypeOf<RectTransform>() : TypeOf<Transform>());
            for (std::size_t i = 0; i < node.components.size(); ++i) {
                collect(unread.components[i], *node.components[i].type->type);
            }
        }
        return requests;
    }

    /// `sample` lends its defaults to the records that the data fills only in part.
    std::vector<TemplateField> ReadFields(const ValueMap& members, const TypeInfo& type,
                                          void* sample, int node) {
        std::vector<TemplateField> fields;
        for (const auto& [name, data] : members) {
            const auto* member = type.FindMember(name);
            if (!member || !member->set)
                throw FormatError(Format("there is no field \"{0}\"", name));

            TemplateField field{member, data, !IsShareable(member->type())};
            const auto resolve = [&](const std::string& text, const Shape::Pointer& wanted) {
                // Returns the asset, or an empty reference for a link to an object, since no
                // object exists until a copy is built. The link itself is kept in the order of the
                // calls, which ReadForCopy relies on.
                return field.links.emplace_back(Resolve(text, wanted, node)).asset;
            };
            At(name, [&] {
                const auto target = member->address ? ObjectRef{nullptr, member->address(sample)}
                                                    : member->type().Create();
                ReadData(data, member->type(), target.address,
                         {.mode = DataMode::Graph,
                          .isStrict = true,
                          .resolve = resolve,
                          .isContent = true});
                // For such a field the read above served to check the data and collect its links;
                // the value is made later, for each copy.
                if (field.isReadPerCopy) return;
                field.value = member->address ? member->get(sample) : Value::Adopt(target);
            });
            fields.push_back(std::move(field));
        }
        return fields;
    }

    TemplateLink Resolve(const std::string& text, const Shape::Pointer& wanted, int from) {
        const auto& type = wanted.target();
        // An owning pointer takes the text as an asset's name, any other as a path from the node
        // `from`.
        if (wanted.owns) return {Value(assets_.Load(text, type)).object()};

        const int index = FindNode(text, from);
        const auto& node = nodes_[index];
        // Tested before the components, so a general type that SceneObject also satisfies gives
        // the object itself.
        if (TypeOf<SceneObject>().IsA(type)) return {.node = index};
        for (int part = 0; part < std::ssize(node.components); ++part) {
            // With several matches the first in the node's order wins. ReadTree has finished by
            // now, so nodes further on have their components too.
            if (node.components[part].type->type->IsA(type)) return {.node = index, .part = part};
        }
        if ((node.isRect ? TypeOf<RectTransform>() : TypeOf<Transform>()).IsA(type)) {
            return {.node = index, .part = TemplateLink::transform};
        }
        throw FormatError(Format("\"{0}\" has no {1}", PathOf(index), type.name));
    }

    int FindNode(std::string_view path, int from) const {
        // Built up front, because the loop below uses up the path.
        const auto missing = FormatError(Format("there is no object \"{0}\"", path));
        // By its first step, since an object's own name may begin with a dot.
        const auto first = path.substr(0, path.find('/'));
        // A path that starts with a dot step begins at the node that holds the field. Otherwise a
        // scene starts at -1, above its roots, and a template at its root. So "Door/Handle" begins
        // with a root called Door in a scene, but with a child of the root in a template.
        int at = first == "." || first == ".." ? from : isScene_ ? -1 : 0;
        while (!path.empty()) {
            const auto step = path.substr(0, path.find('/'));
            // The last step has no slash after it, hence the limit: "A/B" loses 2 characters, then
            // the 1 that is left.
            path.remove_prefix(std::min(path.size(), step.size() + 1));
            if (step.empty() || step == ".") continue;
            if (step == "..") {
                // One step up from a root reaches -1, from where "../Other" can go down to another
                // root. A further step up has nowhere to go.
                if (at < 0) throw missing;
                at = nodes_[at].parent;
                continue;
            }
            // Among siblings of the same name, the first one is found.
            const auto child = std::ranges::find_if(nodes_, [&](const TemplateNode& node) {
                return node.parent == at && node.name == step;
            });
            if (child == nodes_.end()) throw missing;
            at = static_cast<int>(child - nodes_.begin());
        }
        // A path that ends above the roots names no object.
        if (at < 0) throw missing;
        return at;
    }

    // Starts with the root's name, in a template as well, whereas the paths that FindNode takes
    // there leave the root out.
    std::string PathOf(int index) const {
        const auto& node = nodes_[index];
        return node.parent < 0 ? node.name : PathOf(node.parent) + "/" + node.name;
    }

    bool isScene_;
    AssetSource& assets_;
    std::vector<TemplateNode> nodes_;
    std::vector<UnreadFields> unread_;
};

}  // namespace

std::vector<TemplateNode> ReadTemplateNodes(const Values& roots, bool isScene,
                                            AssetSource& assets) {
    return TemplateReader(isScene, assets).Read(roots);
}

}  // namespace Orvane
