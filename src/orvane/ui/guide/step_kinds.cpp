/*
 * Defines how the simple guide steps start and stop, each Start running the base GuideStep::Start
 * before its own work. The caption and wait steps call Stop before their Start returns. A pop-up
 * step goes on after its panel is shown, and an event step goes on until its listener calls Stop.
 */
#include "orvane/ui/guide/step_kinds.h"

#include "orvane/content/assets/assets_manager.h"
#include "orvane/ui/guide/guide_panel.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Orvane::UIKit {

using EventKit::EventCenter;

void PopWinGuide::Start() {
    GuideStep::Start();
    const auto key = config.panelName + ".prefab";
    auto& layer = *UIRoot::MGuidePanel();
    // Also the index of the next child: with 2 children before, a copy added by the load is child
    // 2, and can be found even though no panel came back.
    const int countBefore = layer.childCount();
    const auto panel =
        AssetsKit::AssetsManager::Instance().LoadTemplateSync<GuidePanel>(key, &layer);
    if (panel) {
        panel->Init(*this);
        return panel->Show();
    }
    // A copy without a GuidePanel would cover the game, with nothing to close it.
    if (layer.childCount() > countBefore) Destroy(layer.child(countBefore).sceneObject());
    Core::LogUtil::LogErrorFormat("PopWinGuide", "The step {0} finds no GuidePanel in {1}", name(),
                                  key);
    Stop();
}

void TextTipGuide::Start() {
    GuideStep::Start();
    UIRoot::MUIGuide()->ShowFilmTips(config.tipsContent, config.tipsDuration);
    Stop();
}

void ReceiveEventGuide::Start() {
    GuideStep::Start();
    EventCenter::AddListener(config.eventType, config.eventID,
                             {this, &ReceiveEventGuide::OnReceiveEvent});
    isListening_ = true;
}

void ReceiveEventGuide::Stop() {
    // Clearing the flag while testing it means that a second Stop, or one without a Start, removes
    // no listener.
    if (std::exchange(isListening_, false)) {
        EventCenter::RemoveListener(config.eventType, config.eventID,
                                    {this, &ReceiveEventGuide::OnReceiveEvent});
    }
    GuideStep::Stop();
}

void WaitSecondGuide::Start() {
    GuideStep::Start();
    Stop();
}

}  // namespace Orvane::UIKit
