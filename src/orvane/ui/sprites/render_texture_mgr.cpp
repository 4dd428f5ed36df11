/*
 * Keeps a table of records by key and points each record's cameras and images at its texture. A
 * request for a known key updates that record, and otherwise a new record is made. A change of
 * size swaps the texture and attaches the lists again. Dropping a key from the table does not end
 * a record that a caller still shares.
 */
#include "orvane/ui/sprites/render_texture_mgr.h"

#include <map>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::UIKit {
namespace {

struct Entries : std::map<std::string, std::shared_ptr<RenderTextureInfo>> {};

Entries& entries() {
    return Immortal<Entries>();
}

template <class T>
void AddOnce(std::vector<Handle<T>>& list, const Handle<T>& one) {
    // Callers may name the same camera or image on every request, and the lists would grow with
    // each repeat.
    if (std::ranges::count(list, one) == 0) list.push_back(one);
}

}  // namespace

void RenderTextureInfo::Create(Camera& camera, int w, int h, int d, RenderTextureFormat format,
                               const RawImages& rawImages) {
    renderTexture_ = RenderTexture::Temporary({w, h}, d, format);
    Add2List(camera, rawImages);
    Attach();
}

void RenderTextureInfo::UpdateRawImages(Camera& camera, int w, int h, int d,
                                        const RawImages& rawImages) {
    // This must come before the adding. It points the earlier cameras and images at null and
    // clears the lists, so that just the new ones get the next texture. With an unchanged size the
    // earlier ones stay and the new ones join them.
    if (!HasSize(w, h, d)) Unload();
    Add2List(camera, rawImages);
    ChangeSize(w, h, d);
    Attach();
}

void RenderTextureInfo::ChangeSize(int w, int h, int d) {
    // After an Unload there is no texture, so HasSize is false and a new one is made even for the
    // old size.
    if (HasSize(w, h, d)) return;
    renderTexture_ = RenderTexture::Temporary({w, h}, d);
    Attach();
}

void RenderTextureInfo::Unload() {
    renderTexture_.reset();
    // Runs between the reset and the clearing: it hands out the null texture, and needs the lists
    // to reach their members.
    Attach();
    cameraList_.clear();
    rawImageList_.clear();
}

void RenderTextureInfo::Add2List(Camera& camera, const RawImages& rawImages) {
    AddOnce(cameraList_, Handle(&camera));
    for (const auto& image : rawImages) AddOnce(rawImageList_, image);
}

bool RenderTextureInfo::HasSize(int w, int h, int d) const {
    return renderTexture_ && renderTexture_->size() == PixelSize(w, h) &&
           renderTexture_->depthBits() == d;
}

void RenderTextureInfo::Attach() const {
    for (const auto& camera : cameraList_) {
        if (camera) camera->targetTexture = renderTexture_;
    }
    for (const auto& image : rawImageList_) {
        if (image) image->SetTexture(renderTexture_);
    }
}

namespace RenderTextureMgr {

std::shared_ptr<RenderTextureInfo> AllocateRenderTexture(
    const std::string& key, Camera& camera, int w, int h, int d,
    const RenderTextureInfo::RawImages& rawImages) {
    if (const auto known = entries().find(key); known != entries().end()) {
        known->second->UpdateRawImages(camera, w, h, d, rawImages);
        return known->second;
    }
    const auto info = std::make_shared<RenderTextureInfo>(key);
    info->Create(camera, w, h, d, RenderTextureFormat::ARGBHalf, rawImages);
    return entries()[key] = info;
}

void ChangeRenderTextureSize(const std::string& key, int w, int h, int d) {
    if (entries().contains(key)) entries().at(key)->ChangeSize(w, h, d);
}

void ChangeAllRenderTextureSize(int w, int h, int d) {
    for (const auto& [key, info] : entries()) info->ChangeSize(w, h, d);
}

void UnloadRenderTexture(const std::string& key) {
    // An unknown key gives an empty node, which skips the Unload.
    if (const auto entry = entries().extract(key)) entry.mapped()->Unload();
}

void UnloadAllRenderTexture() {
    for (const auto& [key, info] : std::exchange(entries(), {})) info->Unload();
}

void Remove(const std::string& key) {
    entries().erase(key);
}

}  // namespace RenderTextureMgr
}  // namespace Orvane::UIKit
