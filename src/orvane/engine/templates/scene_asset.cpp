/*
 * Decodes a scene file into layer names and object nodes, and loads those nodes into a new scene
 * of the World, either alone or beside the loaded ones.
 */
#include "orvane/engine/templates/scene_asset.h"

#include "orvane/engine/scene/world.h"

namespace Orvane {
namespace {

struct SceneData {
    OrderedMap<std::string, int> layers;
    Values objects;
    ORVANE_DESCRIBE(SceneData, (), (layers, objects));
};

}  // namespace

void Scene::Unload() const {
    World::Get().DestroyScene(id_);
}

ORVANE_REGISTER(SceneAsset);

std::shared_ptr<SceneAsset> SceneAsset::Decode(const AssetFile& file) {
    SceneData data;
    file.ReadInto(data);
    // Must come before the nodes are read, because they look up their layers by name.
    for (const auto& [name, layer] : data.layers) Layers::SetName(layer, name);
    return std::make_shared<SceneAsset>(ReadTemplateNodes(data.objects, true, file.source));
}

Scene SceneAsset::Load(SceneMode mode) const {
    auto& world = World::Get();
    if (mode == SceneMode::Single) world.DestroyScenes();

    const int before = world.currentScene();
    const int scene = world.NewScene();
    world.SetCurrentScene(scene);
    auto roots = objects_.Build(nullptr);
    // Build returns children too, but waking starts from the roots.
    std::erase_if(roots, [](const SceneObject* object) { return object->transform().parent(); });
    // Restored before the waking below, so the earlier scene is current again when hooks run.
    if (mode == SceneMode::Additive) world.SetCurrentScene(before);

    for (auto* root : roots) ObjectTemplate::Wake(*root);
    return Scene(scene);
}

}  // namespace Orvane
