#include "orvane/engine/controls/control.h"
#include "orvane/ui/localization/localization.h"
#include "orvane/ui/popups/pop_panel.h"

#include "home/daily_reward.h"

namespace Game {

using namespace Orvane;
using namespace Orvane::UIKit;

/// A pop-up with a button that closes it.
class Dialog : public PopPanel {
public:
    void OnOpen(const Values&) override {
        close_->onClick.Add(this, [this] { Close(); });
    }

private:
    Handle<Button> close_;
    ORVANE_DESCRIBE(Dialog, (PopPanel), (close_));
};

/// Its argument is the sender, with which the ids of its texts begin.
class PopLetter : public Dialog {
public:
    void OnOpen(const Values& args) override {
        Dialog::OnOpen(args);
        const auto sender = args.at(0).ToString();
        LocalizationExtension::SetContent(*title_, sender + ".title");
        LocalizationExtension::SetContent(*body_, sender + ".body");
    }

private:
    Handle<Text> title_;
    Handle<Text> body_;
    ORVANE_DESCRIBE(PopLetter, (Dialog), (title_, body_));
};

/// The testers' shortcuts, which the DebugManager opens.
class PopGM : public Dialog {
public:
    void OnOpen(const Values& args) override {
        Dialog::OnOpen(args);
        resetDaily_->onClick.Add(&DailyReward::Reset);
    }

    void OnClose() override {
        for (const auto& callback : PopPanelInfo.callbacks) callback();
    }

private:
    Handle<Button> resetDaily_;
    ORVANE_DESCRIBE(PopGM, (Dialog), (resetDaily_));
};

ORVANE_REGISTER(PopLetter);
ORVANE_REGISTER(PopGM);

}  // namespace Game
