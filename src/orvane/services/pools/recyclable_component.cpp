#include "orvane/services/pools/recyclable_component.h"

#include "orvane/content/assets/assets_map.h"

namespace Orvane::AssetsKit {
namespace {

SceneObject* LoadManagerTemplate(const std::string& key) {
    if (AssetsMap::GetAssetPath(key, false).value_or("").empty()) return nullptr;
    const Handle<DynamicLoadObject> root =
        AssetsManager::Instance().LoadTemplateSync<DynamicLoadObject>(key, nullptr);
    if (!root)
        throw InvalidOperationError("The manager's template " + key +
                                    " cannot be loaded as a DynamicLoadObject");
    return &root->sceneObject();
}

[[maybe_unused]] const auto seam = Core::ManagerSeams::Get().loadTemplate = LoadManagerTemplate;

}  // namespace

ORVANE_REGISTER(DynamicLoadObject);

}  // namespace Orvane::AssetsKit
