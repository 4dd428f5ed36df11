#pragma once

#include "orvane/core/managers/async_process.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/controls/control.h"

namespace Game {

/// Asks for consent to the user agreement and the privacy policy, once per device. It sits in the
/// launcher's scene, but it is for the game module to call Init.
class PopUserInfo : public Orvane::Component {
public:
    /// The tick box.
    Orvane::Handle<Orvane::Button> agreeBtn;
    Orvane::Handle<Orvane::Button> yesBtn;
    Orvane::Handle<Orvane::Button> noBtn;
    /// Opens the privacy policy.
    Orvane::Handle<Orvane::Button> userInfoBtn;
    /// Both open the user agreement.
    Orvane::Handle<Orvane::Button> privacyBtn1;
    Orvane::Handle<Orvane::Button> privacyBtn2;
    /// The tick.
    Orvane::Handle<Orvane::Image> agreeImage;
    /// Shown on refusing, and on confirming without the tick.
    Orvane::Handle<Orvane::SceneObject> unAgreeTips;
    Orvane::Handle<Orvane::SceneObject> unChoiceTips;

    /// Completes when the player agrees; at once if that was on an earlier run.
    Orvane::Core::AsyncProcess Init(Orvane::Core::AsyncProcess process);
    bool isAgree() const { return isAgree_; }

    void OnOpen() { sceneObject().SetActive(true); }
    void OnClose() { sceneObject().SetActive(false); }
    void OnAgreeBtn();
    void OnYesBtn();
    void OnNoBtn() { PopTips(*unAgreeTips); }
    void OnUserInfoBtn();
    void privacyBtn();
    /// Shows it for two seconds in place of any other. Asking again does not prolong that.
    void PopTips(Orvane::SceneObject& tip);

protected:
    void OnCreated() override;

private:
    Orvane::Routine HideTipLater();

    Orvane::RoutineHandle coroutine_;
    Orvane::Handle<Orvane::SceneObject> curTipsObj_;
    bool isAgree_ = false;
    Orvane::Core::AsyncProcess process_;

    ORVANE_DESCRIBE(PopUserInfo, (Orvane::Component),
                    (agreeBtn, yesBtn, noBtn, userInfoBtn, privacyBtn1, privacyBtn2, agreeImage,
                     unAgreeTips, unChoiceTips));
};

}  // namespace Game
