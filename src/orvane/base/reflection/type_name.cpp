/*
 * Turns raw type names into readable dotted names and into keys that tell types apart.
 */
#include "orvane/base/reflection/type_name.h"

#include <cstdint>
#include <string_view>

#include <boost/core/demangle.hpp>

namespace Orvane {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes past the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string FullNameOf(const std::type_info& type) {
    auto name = boost::core::demangle(type.name());
    // This must run before "::" becomes ".", because the text it looks for is itself a demangled
    // name.
    ReplaceAll(name, boost::core::demangle(typeid(std::string).name()), "string");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortNameOf(const std::type_info& type) {
    auto name = FullNameOf(type);
    // Searching back from the first "<" skips dots in template arguments: "Game.List<Game.Item>"
    // gives "List<Game.Item>".
    const auto dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string IdentityOf(const std::type_info& type) {
    std::string identity = type.name();
    // Names with these marks also get the address, so they match only the same type_info object.
    if (identity.find("_GLOBAL__N") != std::string::npos ||
        identity.find('$') != std::string::npos) {
        identity += std::to_string(reinterpret_cast<std::uintptr_t>(&type));
    }
    return identity;
}

}  // namespace Orvane
