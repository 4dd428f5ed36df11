/*
 * Finds the atlas for a sprite name, loads it on first use and records which UI received which
 * sprites. Releasing a UI goes through all atlases in the table, queues that UI's sprites for
 * destruction, and drops the atlases that no UI holds any longer. Init fills the name table, and
 * before the first successful read the lookups find nothing.
 */
#include "orvane/ui/sprites/sprite_atlas_manager.h"

#include "orvane/content/assets/assets_manager.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/config/protected_config.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/scene/scene_object_manager.h"

namespace Orvane::UI {

using AssetsKit::AssetsManager;
using Core::LogUtil;

constexpr std::string_view tag = "SpriteAtlasRef";

SpriteAtlasRef::SpriteAtlasRef(std::string name)
    : name_(std::move(name)),
      atlas_(AssetsManager::Instance().LoadAssetSync<SpriteAtlas>(name_, false)) {}

std::shared_ptr<Sprite> SpriteAtlasRef::GetSprite(const std::string& spriteName,
                                                  const std::string& ui) {
    // Adds an entry just for a UI that has none yet, so the count follows UIs: three sprites for
    // one UI and one for another make 2.
    const auto [held, isNew] = refDic_.try_emplace(ui);
    if (isNew)
        LogUtil::LogFormat(tag, "图集资源：{0} 引用计数+1，当前引用计数={1}", name_, refCount());
    auto sprite = atlas_ ? atlas_->GetSprite(spriteName) : nullptr;
    if (sprite) held->second.push_back(sprite);
    return sprite;
}

void SpriteAtlasRef::Release(const std::string& ui) {
    // Taking the entry out first makes the logged count the new one. A UI without an entry returns
    // early, so it cannot set off Dispose.
    const auto held = refDic_.extract(ui);
    if (!held) return;
    DestroyByQueue(held.mapped());
    LogUtil::LogFormat(tag, "图集资源：{0} 引用计数-1，当前引用计数={1}", name_, refCount());
    if (refCount() == 0) Dispose();
}

void SpriteAtlasRef::ReleaseAll() {
    for (const auto& [ui, sprites] : std::exchange(refDic_, {})) DestroyByQueue(sprites);
    Dispose();
}

void SpriteAtlasRef::Dispose() {
    // The exchange lets the asset reference go back once, however often this is called. An atlas
    // that was null from the start has nothing to give back.
    if (!std::exchange(atlas_, nullptr)) return;
    AssetsManager::Instance().Release(name_);
    LogUtil::LogFormat(tag, "图集资源：{0} 引用计数=0，释放引用", name_);
}

void SpriteAtlasRef::DestroyByQueue(const Sprites& sprites) {
    const auto objects = SceneObjectKit::SceneObjectManager::Instance();
    for (const auto& sprite : sprites) objects->DestroyByQueue(sprite.get());
}

}  // namespace Orvane::UI

namespace Orvane::UIKit {

Core::AsyncProcess SpriteAtlasManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(false);
    const auto whenRead = [this, process](const std::shared_ptr<AtlasKeys>& keys) {
        if (keys) dic_ = *keys;
        // Atlases loaded under the former names go before the process completes, so whoever waits
        // for it starts with none.
        ReleaseAllSpriteAtlas();
        process.SetCompelete(true);
    };
    Config::LoadProtectedConfig<AtlasKeys>(Config::DynamicSpriteAtlasConfig::assetName,
                                           {this, whenRead});
    return process;
}

std::shared_ptr<Sprite> SpriteAtlasManager::GetSprite(const std::string& spriteName,
                                                      const std::string& ui) {
    const auto known = dic_.find(spriteName);
    if (known == dic_.end()) {
        Core::LogUtil::LogErrorFormat("SpriteAtlasManager", "找不到Sprite:{0}", spriteName);
        return nullptr;
    }
    const auto& key = known->second;
    // The first key is the map's and the second goes to the constructor, which loads the atlas
    // just when the entry is new.
    return spriteAtlasRefDic_.try_emplace(key, key).first->second.GetSprite(spriteName, ui);
}

void SpriteAtlasManager::ReleaseSpriteAtlas(const std::string& ui) {
    for (auto& [key, atlas] : spriteAtlasRefDic_) atlas.Release(ui);
    // Release has already disposed these. Erasing them inside the loop above would invalidate its
    // iterator.
    std::erase_if(spriteAtlasRefDic_, [](const auto& one) { return one.second.refCount() == 0; });
}

void SpriteAtlasManager::ReleaseAllSpriteAtlas() {
    for (auto& [key, atlas] : std::exchange(spriteAtlasRefDic_, {})) atlas.ReleaseAll();
}

}  // namespace Orvane::UIKit
