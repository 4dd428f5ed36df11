// The first screen. The framework finds a panel's four classes by its name, and its looks in
// "Home.prefab".

#include "orvane/core/events/event_center.h"
#include "orvane/services/time/time_manager.h"
#include "orvane/ui/localization/localization.h"
#include "orvane/ui/red_dots/red_dot.h"

#include "common/feedback.h"
#include "common/screen_view.h"
#include "home/daily_reward.h"

namespace Game::UI {

class HomePanel : public Panel {
public:
    using Panel::Panel;
};

class HomePanelModel : public PanelModel {};
class HomePanelCtrl : public PanelCtrl {};

// Ties the buttons to their actions and shows the ember total, which is set on opening, after a
// claim and on a change of language.
class HomePanelView : public ScreenView {
public:
    void OnInit(PanelInfo& info) override {
        ScreenView::OnInit(info);
        OnClick("Daily", {this, &HomePanelView::ClaimDaily});
        OnClick("Bag", [] { UIManager::Instance()->OpenUI("Bag"); });
        OnClick("Arena", [] { UIManager::Instance()->OpenUI("Arena"); });
        OnClick("Letters", &ReadLetters);
        OnClick("Settings", [] { UIManager::Instance()->OpenUI("Settings"); });
        // The lamp changes nothing but the sparks, and its button is looked up at the time of the
        // click.
        OnClick("Lamp",
                {this, [this] { Feedback::ThrowSparks(Part<Button>("Lamp").transform()); }});

        using namespace EventKit;
        EventCenter::AddListener(OvEventType::Common, OvEventID::SwitchLanguage,
                                 {this, &HomePanelView::OnLanguageSwitched});
        // Midnight may pass while the screen is open.
        TimeKit::TimeManager::Instance()->onSecondRunning.Add(
            this, [](DateTime) { RedDotTree::UpdateRedDot("DailyDot"); });
        ShowEmbers();
    }

private:
    void ClaimDaily() {
        // Claim has already written the total and updated the red dot when it gives true. When it
        // gives false, the notice is the only effect.
        if (!DailyReward::Claim()) return UIMgr::ShowMsgById("daily.tomorrow");
        ShowEmbers();
        Feedback::ThrowSparks(Part<Button>("Daily").transform());
        UIMgr::ShowMsgById("daily.claimed", 2, NotifyType::Top, NotifySubType::Blue);
    }

    /// The second waits until the first is closed.
    static void ReadLetters() {
        // The argument is put before the text ids, so "miller" leads to "miller.title" and
        // "miller.body".
        UIMgr::Pop(PopPanel::Create("PopLetter", {"miller"}));
        UIMgr::Pop(PopPanel::Create("PopLetter", {"ferry"}).SetBlur(true));
    }

    void OnLanguageSwitched(LanguageType) { ShowEmbers(); }

    void ShowEmbers() const {
        // The total is read from DailyReward each time and passed as the argument of
        // "home.embers". No copy is held here that could go stale, but whatever changes the total
        // must call this again.
        LocalizationExtension::SetContent(Part<Text>("Embers"), "home.embers",
                                          DailyReward::embers());
    }
};

ORVANE_REGISTER(HomePanel, std::string);
ORVANE_REGISTER(HomePanelModel);
ORVANE_REGISTER(HomePanelCtrl);
ORVANE_REGISTER(HomePanelView);

}  // namespace Game::UI
