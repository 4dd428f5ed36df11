/*
 * Holds one name per layer in a table that lives as long as the process, and looks layers up by
 * name.
 */
#include "orvane/engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "orvane/base/errors.h"
#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/text/format.h"

namespace Orvane::Layers {
namespace {

struct Names : std::array<std::string, count> {
    Names() {
        at(standard) = "Default";
        at(ignoreRaycast) = "Ignore Raycast";
        at(ui) = "UI";
    }
};

}  // namespace

int Find(std::string_view name) {
    const auto& names = Immortal<Names>();
    const auto found = std::ranges::find(names, name);
    // Layers without a name hold an empty string, so searching for one would find layer 1. Of
    // equal names, the lowest number wins.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= count) throw RangeError(Format("There is no layer {0}", layer));
    Immortal<Names>()[layer] = std::move(name);
}

}  // namespace Orvane::Layers
