/*
 * Ties each dot to a logic object created from its class name, and files that object in a registry
 * under the same name. A refresh climbs through both halves: a dot's UpdateRed asks its object,
 * sets the picture, then hands each parent key to RedDotTree, whose objects lead back to the
 * parent dots. Objects enter the registry when their dot is created and leave when it is
 * destroyed.
 */
#include "orvane/ui/red_dots/red_dot.h"

#include <map>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/content/config/app_config.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/core/types/type_util.h"
#include "orvane/engine/controls/control.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(RedDotItem);

void RedDotItem::OnCreated() {
    if (auto* button = GetComponent<Button>()) button->onClick.Add(this, &RedDotItem::OnClick);

    const auto& config = Config::AppConfig::Loaded();
    redDotObj_ = Core::TypeUtil::CreateInstance<IRedDotObj>(
        config.gameAssembly, Format("{0}.{1}", config.gameNameSpace, className));
    if (!redDotObj_) return;
    // Set before AddObj, because a RedDotObj refreshed by key reaches its dot only through this
    // handle.
    redDotObj_->SetRedDotItem(this);
    RedDotTree::AddObj(className, redDotObj_);
}

void RedDotItem::OnDestroyed() {
    if (redDotObj_) RedDotTree::RemoveObj(className, redDotObj_);
}

void RedDotItem::UpdateRed() {
    // True here only when the refresh has climbed back to this dot, as when A lists B and B lists
    // A; going on would recurse without end.
    if (isRefreshingParents_) {
        return Core::LogUtil::LogErrorFormat("RedDotItem",
                                             "The red dot {0} is among its own parents", className);
    }
    const bool isRed = redDotObj_ && redDotObj_->baseCondition() && redDotObj_->IsRed();
    if (redImage) {
        redImage->sceneObject().SetActive(isRed);
    } else if (!std::exchange(isNamedBroken_, true)) {
        Log::Error(Format("The red dot {0} at {1} has no redImage to show", className,
                          transform().path()));
    }

    isRefreshingParents_ = true;
    const OnScopeExit whenDone([this] { isRefreshingParents_ = false; });
    for (const auto& key : parent) RedDotTree::UpdateRedDot(key);
}

void RedDotItem::OnClick() {
    if (!redDotObj_ || !redImage || !redImage->sceneObject().isActive()) return;
    redDotObj_->OnClick(*this);
    // The object's handler may destroy this dot, and then there is nothing left to refresh.
    if (!isDestroyed()) UpdateRed();
}

namespace RedDotTree {
namespace {

struct Registry : std::map<std::string, Objects, std::less<>> {};

}  // namespace

void AddObj(NameKey key, std::shared_ptr<IRedDotObj> obj) {
    if (!obj) throw NullError(Format("The red dot {0} was given no object", key.view()));
    Immortal<Registry>()[key.ToString()].push_back(std::move(obj));
}

void RemoveObj(NameKey key) {
    Immortal<Registry>().erase(key.ToString());
}

void RemoveObj(NameKey key, const std::shared_ptr<IRedDotObj>& obj) {
    auto& registry = Immortal<Registry>();
    const auto entry = registry.find(key.view());
    if (entry == registry.end()) return;
    std::erase_if(entry->second, [gone = obj.get()](const auto& one) { return one.get() == gone; });
    // An emptied key goes too, so GetObj answers null for it and not an empty list.
    if (entry->second.empty()) registry.erase(entry);
}

const Objects* GetObj(NameKey key) {
    const auto& registry = Immortal<Registry>();
    const auto entry = registry.find(key.view());
    return entry == registry.end() ? nullptr : &entry->second;
}

// The copied list also shares ownership, so an object removed during the loop lives until the loop
// ends.
void UpdateRedDot(NameKey objName) {
    const auto* objects = GetObj(objName);
    if (!objects) return;
    // A copy, since showing a dot may create others.
    for (const auto& obj : Objects(*objects)) obj->UpdateRed();
}

}  // namespace RedDotTree
}  // namespace Orvane::UIKit
