#pragma once

#include <string>

#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"
#include "orvane/services/pools/recyclable_component.h"
#include "orvane/ui/guide/step_kinds.h"

namespace Orvane::UIKit {

/// At the root of a guide pop-up's template. Each copy is shown once.
class GuidePanel : public AssetsKit::RecyclableComponent<GuidePanel> {
public:
    std::string PanelName;
    /// Any of these three may be absent.
    Handle<Text> TitleText;
    Handle<Text> DesctibeText;
    Handle<Button> closeButton;
    bool isBlur = false;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);
    const std::string& Desctibe() const { return desctibe_; }
    void SetDesctibe(std::string desctibe);

    virtual void Init(PopWinGuide& popGuide);
    virtual void Show();
    /// Ends the step that opened it. Only the first call counts.
    virtual void Close();
    /// Without a step, and with texts that are shown as they are.
    virtual void Init(std::string panelName, std::string title, std::string desctibe);
    static void CloseGuidePanel(GuidePanel& panel) { panel.Close(); }

    void OnCreate() override {}

protected:
    void OnRecycle() override {}
    void OnDispose() override {}

private:
    std::string title_;
    std::string desctibe_;
    Handle<PopWinGuide> popGuide_;
    TextMode textMode_ = TextMode::Immediately;
    bool isClosed_ = false;

    ORVANE_DESCRIBE(GuidePanel, (AssetsKit::Recyclable),
                    (TitleText, DesctibeText, closeButton, isBlur));
};

/// Reveals a step's description on the label of its own object.
class TypewriterEffect : public Component {
public:
    /// Empties the label. For a step without a description, the label's own text is revealed.
    void Init(const PopWinGuide& popGuide);
    /// One tick every `time` seconds of game time, and at most one in a frame.
    void StartEffect(float time);
    /// One tick: a character as the reader sees it, such as a flag, or a whole tag.
    void ShowText();

protected:
    void OnDisabled() override;

private:
    std::string words_;
    /// In bytes.
    std::size_t currentPos_ = 0;
    Handle<Text> myText_;
    TimeKit::TimeTask::Ptr timeTask_;
};

}  // namespace Orvane::UIKit
