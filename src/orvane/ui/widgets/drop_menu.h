#pragma once

#include <string>
#include <vector>

#include "orvane/services/pools/recyclable_component.h"
#include "orvane/ui/widgets/ov_button.h"

namespace Orvane::UIKit {

/// The direction in which a menu opens.
enum class DropMenuType { Up, Down, Left, Right };
ORVANE_DESCRIBE_ENUM(DropMenuType, Up, Down, Left, Right)

/// The part of DropMenu that does not depend on its enumeration.
class DropMenuBase : public Tracked {
public:
    DropMenuBase(const DropMenuBase&) = delete;
    DropMenuBase& operator=(const DropMenuBase&) = delete;

    /// The entry that shows the choice, and opens the menu.
    Handle<OvButton> defaultButton() const { return defaultButton_; }
    const std::vector<Handle<OvButton>>& buttons() const { return buttons_; }

    /// One id of a localised text for each value; the first is shown as chosen. Raises an
    /// ArgumentError for too few.
    void InitText(const std::vector<std::string>& textId);

    void ShowAll() const { SetOpen(true); }
    void HideAll() const { SetOpen(false); }
    /// Recycles all entries. Without it they stay with their parent.
    void Dispose();

protected:
    /// `count` entries besides the default one. A count below 0 raises an ArgumentError before
    /// any entry is made.
    DropMenuBase(Transform& parent, DropMenuType menuType, float space,
                 const std::string& itemGoName, int count);

    virtual void OnChosen(std::size_t index) = 0;

private:
    OvButton& MakeEntry(Transform& parent, const std::string& key, Vector2 offset);
    void Choose(std::size_t index);
    void SetOpen(bool isOpen) const;

    Handle<OvButton> defaultButton_;
    std::vector<Handle<OvButton>> buttons_;
    std::vector<Handle<AssetsKit::DynamicLoadObject>> dynamicLoadObjects_;
};

/// A closed menu with an entry for each value of T, made at once from the template `itemGoName`,
/// whose root carries a DynamicLoadObject and an OvButton. It responds while this object lives.
template <DescribedEnum T>
class DropMenu : public DropMenuBase {
public:
    DropMenu(Transform& parent, DropMenuType menuType, float space, const std::string& itemGoName)
        : DropMenuBase(parent, menuType, space, itemGoName,
                       static_cast<int>(EnumeratorsOf<T>().size())) {}

    DropMenu& AddClickListener(const Action<T>& listener) {
        onClick_.Add(listener);
        return *this;
    }

private:
    void OnChosen(std::size_t index) override {
        onClick_(static_cast<T>(EnumeratorsOf<T>()[index].value));
    }

    Event<T> onClick_;
};

}  // namespace Orvane::UIKit
