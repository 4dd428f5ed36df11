#include "orvane/engine/modules/type_metadata.h"

#include <algorithm>

#include "orvane/base/json/json.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/reflection/registry.h"

namespace Orvane {
namespace {

struct Recorded {
    TextMap<TypeMetadata> byAssembly;
};

bool IsRunning(const std::string& assembly) {
    return assembly == ORVANE_ASSEMBLY ||
           std::ranges::count(TypeRegistry::All(), assembly, &RegisteredClass::assembly) > 0;
}

}  // namespace

MetadataResult TypeMetadata::Load(std::string_view bytes, MetadataMode mode) {
    TypeMetadata metadata;
    try {
        metadata = Json::Read<TypeMetadata>(bytes, {.isStrict = true});
    } catch (const FormatError&) {
        return MetadataResult::Unreadable;
    }
    const auto assembly = metadata.assembly;
    if (!IsRunning(assembly)) return MetadataResult::UnknownAssembly;
    if (Find(assembly)) return MetadataResult::AlreadyLoaded;

    const auto isKnown = [&](const std::string& type) {
        return TypeRegistry::Find(type + "," + assembly) != nullptr;
    };
    if (mode == MetadataMode::Exact && !std::ranges::all_of(metadata.types, isKnown)) {
        return MetadataResult::UnknownType;
    }
    Immortal<Recorded>().byAssembly.emplace(assembly, std::move(metadata));
    return MetadataResult::Ok;
}

const TypeMetadata* TypeMetadata::Find(std::string_view assembly) {
    const auto& recorded = Immortal<Recorded>().byAssembly;
    const auto found = recorded.find(assembly);
    return found == recorded.end() ? nullptr : &found->second;
}

}  // namespace Orvane
