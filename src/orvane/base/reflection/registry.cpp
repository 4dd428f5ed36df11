#include "orvane/base/reflection/registry.h"

#include <deque>
#include <mutex>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/reflection/type_name.h"

namespace Orvane {
namespace {

struct Tables {
    std::mutex mutex;
    TextMap<std::unique_ptr<TypeInfo>> typesByIdentity;
    TextMap<const TypeInfo*> typesByName;
    std::deque<RegisteredClass> classes;
    TextMap<const RegisteredClass*> classesByText;
};

template <class T>
const T* FindIn(const TextMap<const T*>& table, std::string_view key) {
    std::scoped_lock lock(Immortal<Tables>().mutex);
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

const TypeInfo& Detail::InternType(const std::type_info& id, void (*build)(TypeInfo&)) {
    if (const auto* known = FindType(id)) return *known;

    auto type = std::make_unique<TypeInfo>();
    type->id = &id;
    type->name = ShortNameOf(id);
    type->fullName = FullNameOf(id);
    build(*type);

    auto& tables = Immortal<Tables>();
    std::scoped_lock lock(tables.mutex);
    const auto& kept =
        tables.typesByIdentity.try_emplace(IdentityOf(id), std::move(type)).first->second;
    tables.typesByName.try_emplace(kept->fullName, kept.get());
    return *kept;
}

const TypeInfo* FindType(const std::type_info& id) {
    auto& tables = Immortal<Tables>();
    std::scoped_lock lock(tables.mutex);
    const auto found = tables.typesByIdentity.find(IdentityOf(id));
    return found == tables.typesByIdentity.end() ? nullptr : found->second.get();
}

ObjectRef RegisteredClass::Create(const Values& args) const {
    if (args.empty()) return type->Create();
    if (args.size() != parameterCount) {
        throw ArgumentError(Format("{0} is not registered with a constructor of {1} argument(s)",
                                   type->fullName, args.size()));
    }
    auto object = construct(args);
    return {type, object.get(), std::move(object)};
}

void TypeRegistry::Add(RegisteredClass entry) {
    auto& tables = Immortal<Tables>();
    std::scoped_lock lock(tables.mutex);
    const auto& kept = tables.classes.emplace_back(std::move(entry));
    tables.classesByText.try_emplace(kept.type->fullName, &kept);
    tables.classesByText.try_emplace(kept.type->fullName + "," + kept.assembly, &kept);
}

const RegisteredClass* TypeRegistry::Find(std::string_view typeText) {
    return FindIn(Immortal<Tables>().classesByText, typeText);
}

std::vector<const RegisteredClass*> TypeRegistry::All() {
    auto& tables = Immortal<Tables>();
    std::scoped_lock lock(tables.mutex);
    std::vector<const RegisteredClass*> all;
    for (const auto& entry : tables.classes) all.push_back(&entry);
    return all;
}

const TypeInfo* TypeRegistry::FindKnownType(std::string_view fullName) {
    return FindIn(Immortal<Tables>().typesByName, fullName);
}

}  // namespace Orvane
