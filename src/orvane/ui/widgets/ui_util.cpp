/*
 * Switches graphics between the grey and the standard material, with one grey material shared by
 * all of them.
 */
#include "orvane/ui/widgets/ui_util.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/canvas/graphic.h"

namespace Orvane::UIKit::UIUtil {
namespace {

struct State {
    std::shared_ptr<Material> grey;
};

/// Null until the shader can be found.
std::shared_ptr<Material> GreyMaterial() {
    auto& grey = Immortal<State>().grey;
    // A failed search stores nothing, so the next call tries again; once found, the same material
    // is reused.
    if (!grey) {
        if (auto shader = Shader::Find("UI/UIGrey")) grey = std::make_shared<Material>(shader);
    }
    return grey;
}

}  // namespace

void SetUIDrey(const SceneObject& uiObj, bool isGrey) {
    const auto material = isGrey ? GreyMaterial() : nullptr;
    for (auto* graphic : uiObj.GetComponentsInChildren<Graphic>()) graphic->SetMaterial(material);
}

}  // namespace Orvane::UIKit::UIUtil
