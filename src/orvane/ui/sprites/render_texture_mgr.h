// Render textures by key, each shared by the cameras that draw into it and the images that show it.
// `w` and `h` are pixels, and `d` is the bits of the depth buffer. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvane/engine/canvas/image.h"

namespace Orvane::UIKit {

class RenderTextureInfo {
public:
    using RawImages = std::vector<Handle<RawImage>>;

    explicit RenderTextureInfo(std::string key) : key(std::move(key)) {}

    void Create(Camera& camera, int w, int h, int d, RenderTextureFormat format,
                const RawImages& rawImages);
    /// Attaches these too. A new size detaches all that were there before.
    void UpdateRawImages(Camera& camera, int w, int h, int d, const RawImages& rawImages);
    /// All stay attached.
    void ChangeSize(int w, int h, int d);
    /// Detaches all, and gives the texture back.
    void Unload();
    void Add2List(Camera& camera, const RawImages& rawImages);

    /// Null once unloaded.
    const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }

    const std::string key;

private:
    bool HasSize(int w, int h, int d) const;
    /// Points all in the lists at the texture.
    void Attach() const;

    std::shared_ptr<RenderTexture> renderTexture_;
    std::vector<Handle<Camera>> cameraList_;
    RawImages rawImageList_;
};

/// An unknown key changes nothing.
namespace RenderTextureMgr {

std::shared_ptr<RenderTextureInfo> AllocateRenderTexture(
    const std::string& key, Camera& camera, int w, int h, int d,
    const RenderTextureInfo::RawImages& rawImages = {});
void ChangeRenderTextureSize(const std::string& key, int w, int h, int d);
void ChangeAllRenderTextureSize(int w, int h, int d);
void UnloadRenderTexture(const std::string& key);
void UnloadAllRenderTexture();
/// Forgets the key, and leaves its texture attached.
void Remove(const std::string& key);

}  // namespace RenderTextureMgr
}  // namespace Orvane::UIKit
