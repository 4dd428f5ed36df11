/*
 * Shows 100,000 numbered lanterns in one scrolling list. The model fills the numbers when it is
 * constructed, the view hands them to the list in OnInit, and a BagRow turns each number it is
 * given into a title and a label.
 */
#include <numeric>

#include "orvane/ui/lists/scroll_view.h"
#include "orvane/ui/localization/localization.h"

#include "common/screen_view.h"

namespace Game {

using namespace Orvane;

/// Shows a lantern by its number.
class BagRow : public UIKit::ScrollViewItem<int> {
protected:
    // Sets both texts each time, so nothing of an earlier number remains. The remainder picks one
    // of three titles: 1 gives "bag.item1" and 3 gives "bag.item0".
    void OnUpdateView(const int& id) override {
        UIKit::LocalizationExtension::SetContent(*title_, Format("bag.item{0}", id % kinds));
        number_->SetText(Format("#{0}", id));
    }

private:
    static constexpr int kinds = 3;

    Handle<Text> title_;
    Handle<Text> number_;
    ORVANE_DESCRIBE(BagRow, (UIKit::ScrollViewItem<int>), (title_, number_));
};

// A plain class in place of the template, so that it can be registered and then found by Part.
class BagList : public UIKit::ScrollViewBase<int> {};

ORVANE_REGISTER(BagRow);
ORVANE_REGISTER(BagList);

}  // namespace Game

namespace Game::UI {

class BagPanel : public Panel {
public:
    using Panel::Panel;
};

class BagPanelModel : public PanelModel {
public:
    // The member below has its initializer run before this body, so the vector already exists at
    // its full size and is filled with 1 to 100,000.
    BagPanelModel() { std::iota(items->begin(), items->end(), 1); }

    DataList<int> items = std::make_shared<std::vector<int>>(100'000);
};

class BagPanelCtrl : public PanelCtrl {};

class BagPanelView : public ScreenView {
public:
    void OnInit(PanelInfo& info) override {
        ScreenView::OnInit(info);
        OnClick("Back", [] { UIMgr::TryBackUI(); });
        auto& list = Part<BagList>("List");
        list.Init(rowsKept);
        // The cast is unchecked: it relies on BagPanelModel being the model registered for this
        // panel.
        list.UpdateData(static_cast<BagPanelModel&>(*Model()).items);
    }

private:
    /// Enough for the tallest phone.
    static constexpr int rowsKept = 17;
};

ORVANE_REGISTER(BagPanel, std::string);
ORVANE_REGISTER(BagPanelModel);
ORVANE_REGISTER(BagPanelCtrl);
ORVANE_REGISTER(BagPanelView);

}  // namespace Game::UI
