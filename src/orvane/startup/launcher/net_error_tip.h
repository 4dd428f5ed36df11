#pragma once

#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"

/// The launcher's pop-up for a device without network. Scaled time stands still while it shows.
class NetErrorTip : public Orvane::Component {
public:
    /// Quits the app.
    Orvane::Handle<Orvane::Button> tcBtn;
    Orvane::Handle<Orvane::Text> tcBtnTxt;
    /// Closes the tip if the network is back.
    Orvane::Handle<Orvane::Button> csBtn;
    Orvane::Handle<Orvane::Text> csBtnTxt;
    Orvane::Handle<Orvane::Text> content;

protected:
    void OnCreated() override;
    void OnEnabled() override { Orvane::Clock::SetTimeScale(0); }
    void OnDisabled() override { Orvane::Clock::SetTimeScale(1); }

private:
    void Retry();

    ORVANE_DESCRIBE(NetErrorTip, (Orvane::Component), (tcBtn, tcBtnTxt, csBtn, csBtnTxt, content));
};
