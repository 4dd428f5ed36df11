#pragma once

#include <string>
#include <string_view>

#include "orvane/core/managers/async_process.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"

namespace Orvane {

enum class ProgressType { Init, HotUpdate, FileCheck, EnterGame, UpdateApp };
ORVANE_DESCRIBE_ENUM(ProgressType, Init, HotUpdate, FileCheck, EnterGame, UpdateApp)

/// The launcher's status line, download bar and app-update prompt.
class GameLauncherPanel : public Component, public Core::IDownloadingFlow {
public:
    Handle<SceneObject> versionUpdate;
    Handle<Text> versionUpdateContent;
    Handle<Button> gotoAppBtn;
    /// Part of the bar; no code drives it.
    Handle<Image> progressImage;
    /// The status line.
    Handle<Text> textInfo;
    /// The percentage, shown only while content is updated.
    Handle<Text> progress;
    /// The bar's fill, and the background whose width is a full bar.
    Handle<RectTransform> paceRect;
    Handle<RectTransform> paceBgRect;
    Handle<RectTransform> leftMask;
    Handle<RectTransform> rightMask;
    Handle<RectTransform> uiLayer;
    /// For the game; the panel reads neither.
    bool isPad = false;
    float targetAspect = 0.5625f;

    void SetProgressText(ProgressType type);
    /// From 0 to 1.
    void SetProgress(float share);
    void UpdateProgress(float share) override { SetProgress(share); }
    /// Puts the reason why start-up cannot go on in the status line.
    void ShowFailure(std::string reason);
    /// Each call adds a listener to the button.
    void ShowVersionUpdate(std::string content);

    /// Empty for FileCheck and UpdateApp.
    static std::string GetText(ProgressType type);
    /// The name of the launcher's language.
    static std::string GetKey();

    void JumpTapShop();
    void JumpGPShop() {}

    static bool IsiPad(std::string_view model) { return model.find("iPad") != model.npos; }
    bool IsiPadByScreen() const;

protected:
    void OnCreated() override;

    ORVANE_DESCRIBE(GameLauncherPanel, (Component),
                    (versionUpdate, versionUpdateContent, gotoAppBtn, progressImage, textInfo,
                     progress, paceRect, paceBgRect, leftMask, rightMask, uiLayer, isPad,
                     targetAspect));
};

}  // namespace Orvane
