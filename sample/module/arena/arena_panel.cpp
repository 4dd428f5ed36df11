// The controls over the arena, which exists for as long as this panel is open.

#include "orvane/ui/localization/localization.h"

#include "arena/arena.h"
#include "common/screen_view.h"

namespace Game::UI {

class ArenaPanel : public Panel {
public:
    using Panel::Panel;
};

class ArenaPanelModel : public PanelModel {};
class ArenaPanelCtrl : public PanelCtrl {};

class ArenaPanelView : public ScreenView {
public:
    void OnInit(PanelInfo& info) override {
        ScreenView::OnInit(info);
        OnClick("Back", [] { UIMgr::TryBackUI(); });
        // Reads arena_ at the click and not now: the arena is loaded in OnOpen.
        OnClick("Jump", {this, [this] { arena_->hero->StartJump(); }});
    }

    void OnOpen(const Values& args) override {
        ScreenView::OnOpen(args);
        // Loaded synchronously, since the next lines already reach into the arena and its hero.
        arena_ = AssetsKit::AssetsManager::Instance().LoadTemplateSync<Arena>("ArenaWorld.prefab");
        arena_->hero->joystick = Part<TouchStick>("Stick");
        arena_->onStatsChanged.Add(this, &ArenaPanelView::ShowStats);
        // The arena set its first stats when it was created, before this listener was added, so
        // the first display has to be asked for.
        ShowStats();
    }

    void OnHideComplete(UICloseMode mode) override {
        // The handle is empty if no arena was loaded. The arena is recycled once the panel is
        // hidden, so it stays in view until then.
        if (arena_) arena_->Recycle();
        ScreenView::OnHideComplete(mode);
    }

private:
    void ShowStats() {
        LocalizationExtension::SetContent(Part<Text>("Hearts"), "arena.hearts",
                                          arena_->stats().health);
    }

    Handle<Arena> arena_;
};

ORVANE_REGISTER(ArenaPanel, std::string);
ORVANE_REGISTER(ArenaPanelModel);
ORVANE_REGISTER(ArenaPanelCtrl);
ORVANE_REGISTER(ArenaPanelView);

}  // namespace Game::UI
