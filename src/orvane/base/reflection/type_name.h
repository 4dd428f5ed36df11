#pragma once

#include <string>
#include <typeinfo>

namespace Orvane {

/// The name with dots between its namespaces: "Game.UI.ShopPanel".
std::string FullNameOf(const std::type_info& type);

/// The name without its namespaces: "ShopPanel".
std::string ShortNameOf(const std::type_info& type);

/// Identifies a type across the host and the game module, each of which may have its own
/// std::type_info for it, while keeping apart file-local types that share a name.
std::string IdentityOf(const std::type_info& type);

}  // namespace Orvane
