#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/engine/canvas/image.h"

namespace Orvane::UIKit {

class IRedDotItem;

/// Decides when a dot shows.
class IRedDotObj {
public:
    virtual ~IRedDotObj() = default;

    /// For the game's own use: refreshes climb by the dots' parent keys, not by this.
    virtual std::shared_ptr<IRedDotObj> parent() const = 0;
    virtual void SetParent(const std::shared_ptr<IRedDotObj>& parent) = 0;
    virtual Handle<IRedDotItem> redDotItem() const = 0;
    virtual void SetRedDotItem(Handle<IRedDotItem> redDotItem) = 0;

    /// Asked only while baseCondition holds.
    virtual bool IsRed() = 0;
    virtual void OnClick(IRedDotItem& redDotItem) = 0;
    virtual void UpdateRed() = 0;
    virtual bool baseCondition() const = 0;

    ORVANE_DESCRIBE(IRedDotObj, (), ());
};

class IRedDotItem {
public:
    virtual ~IRedDotItem() = default;

    virtual SceneObject& go() const = 0;
    virtual std::shared_ptr<IRedDotObj> redDotObj() const = 0;
    virtual void UpdateRed() = 0;
};

enum class RedDotState { None, Clicked };
ORVANE_DESCRIBE_ENUM(RedDotState, None, Clicked)

/// For the game's own use, as is IRedDotData.
class IRedDotKey {
public:
    virtual ~IRedDotKey() = default;
    virtual std::string redKey() const = 0;
};

class IRedDotData {
public:
    virtual ~IRedDotData() = default;
    virtual RedDotState redDotState() const = 0;
};

/// Base of the game's dot classes. One that does not override baseCondition never shows.
class RedDotObj : public IRedDotObj {
public:
    std::shared_ptr<IRedDotKey> key;

    std::shared_ptr<IRedDotObj> parent() const override { return parent_.lock(); }
    void SetParent(const std::shared_ptr<IRedDotObj>& parent) override { parent_ = parent; }
    Handle<IRedDotItem> redDotItem() const override { return redDotItem_; }
    void SetRedDotItem(Handle<IRedDotItem> redDotItem) override { redDotItem_ = redDotItem; }

    bool baseCondition() const override { return false; }
    void OnClick(IRedDotItem&) override {}
    void UpdateRed() override {
        if (redDotItem_) redDotItem_->UpdateRed();
    }

private:
    std::weak_ptr<IRedDotObj> parent_;
    Handle<IRedDotItem> redDotItem_;

    ORVANE_DESCRIBE(RedDotObj, (IRedDotObj), ());
};

/// A badge that tells the player that something waits. It decides anew when it is enabled, after a
/// click of the button on its object, and when its key is refreshed.
class RedDotItem : public Component, public IRedDotItem {
public:
    /// The keys to refresh after this dot.
    std::vector<std::string> parent;
    /// Its key, and the name of its class in the game's namespace. Without that class it is hidden.
    std::string className;
    /// Without one, the dot is named once and shows nothing.
    Handle<Image> redImage;

    SceneObject& go() const override { return sceneObject(); }
    std::shared_ptr<IRedDotObj> redDotObj() const override { return redDotObj_; }
    void UpdateRed() override;
    /// Does nothing while the dot is hidden.
    void OnClick();

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateRed(); }
    void OnDestroyed() override;

private:
    std::shared_ptr<IRedDotObj> redDotObj_;
    bool isRefreshingParents_ = false;
    /// A dot without its picture is named once, and its key's other dots are still refreshed.
    bool isNamedBroken_ = false;

    ORVANE_DESCRIBE(RedDotItem, (Component), (parent, className, redImage));
};

/// The dots' logic objects by key. Main thread only.
namespace RedDotTree {

using Objects = std::vector<std::shared_ptr<IRedDotObj>>;

void AddObj(NameKey key, std::shared_ptr<IRedDotObj> obj);
/// With all its objects.
void RemoveObj(NameKey key);
void RemoveObj(NameKey key, const std::shared_ptr<IRedDotObj>& obj);
/// Null for an unknown key. Valid until the key is removed.
const Objects* GetObj(NameKey key);

/// Has every dot of that key decide anew, and through them their parents.
void UpdateRedDot(NameKey objName);

}  // namespace RedDotTree
}  // namespace Orvane::UIKit
