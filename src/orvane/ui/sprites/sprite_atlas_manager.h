// Sprites by name, from atlases that stay loaded while some UI holds a sprite of theirs.
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orvane/core/managers/singleton.h"
#include "orvane/engine/render/sprite_atlas.h"

namespace Orvane::UI {

/// One atlas, and who holds which of its sprites. It holds one asset reference until Dispose.
class SpriteAtlasRef {
public:
    explicit SpriteAtlasRef(std::string name);

    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName, const std::string& ui);
    /// Destroys the sprites of `ui`, and disposes when it was the last.
    void Release(const std::string& ui);
    void ReleaseAll();
    void Dispose();

    /// Of UIs, however many sprites each holds.
    int refCount() const { return static_cast<int>(refDic_.size()); }

private:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;

    static void DestroyByQueue(const Sprites& sprites);

    std::string name_;
    std::shared_ptr<SpriteAtlas> atlas_;
    std::map<std::string, Sprites> refDic_;
};

}  // namespace Orvane::UI

namespace Orvane::UIKit {

class SpriteAtlasManager : public Core::Singleton<SpriteAtlasManager> {
public:
    using Singleton::Init;
    /// Reads which atlas holds which sprite. It completes also when that fails, and logs why.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    /// A new sprite, which counts as held by `ui`. Logs an unknown name and gives null.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName, const std::string& ui);
    void ReleaseSpriteAtlas(const std::string& ui);
    void ReleaseAllSpriteAtlas();

private:
    using AtlasKeys = std::map<std::string, std::string>;

    /// By sprite name.
    AtlasKeys dic_;
    std::map<std::string, UI::SpriteAtlasRef> spriteAtlasRefDic_;
};

namespace SpriteManager {

inline std::shared_ptr<Sprite> GetSprite(const std::string& name, const std::string& ui) {
    return SpriteAtlasManager::Instance().GetSprite(name, ui);
}

}  // namespace SpriteManager
}  // namespace Orvane::UIKit
