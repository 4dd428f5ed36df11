#pragma once

#include <string>

#include "orvane/engine/audio/audio_source.h"
#include "orvane/startup/launcher/aot_dll_loader.h"
#include "orvane/startup/launcher/game_launcher_panel.h"
#include "orvane/startup/launcher/net_error_tip.h"
#include "orvane/startup/launcher/pop_user_info.h"

namespace Game {

/// The component of the first scene that starts the app: it brings up the managers, updates the
/// content, and then enters the game module or asks for a newer app. See docs/kits/launch.md.
class GameLauncher : public Orvane::Component {
public:
    Orvane::Handle<Game::AOTDLLLoader> AOTDLLLoader;
    Orvane::Handle<Orvane::GameLauncherPanel> gameLauncherPanel;
    /// Held for the game module.
    Orvane::Handle<PopUserInfo> popUserInfo;
    Orvane::Handle<NetErrorTip> netError;
    /// The age-rating notice, with its buttons and the sound of its opening.
    Orvane::Handle<Orvane::Button> ageBtn;
    Orvane::Handle<Orvane::Button> ageCloseBtn;
    Orvane::Handle<Orvane::SceneObject> ageObj;
    Orvane::Handle<Orvane::AudioSource> ageAudio;

    /// What the game server answered to ForceUpdate.
    bool isForceUpdate() const { return isForceUpdate_; }
    const std::string& forceContent() const { return forceContent_; }

    /// Shows the no-network tip when the device is not reachable.
    void CheckNet();
    /// Begins by itself when the component starts. An error becomes the app's failure.
    Orvane::Routine RunStartup();
    /// Asks the game server whether this app is too old to play. No answer counts as no.
    Orvane::Routine ForceUpdate();
    /// Loads the game module and calls its `Game::GameEntry::Run`.
    Orvane::Routine StartGame();

    /// The number of the configuration's store channel; 0 for an unknown one.
    static int GetChenelID();
    /// Sends one start-up analytics point.
    static void LoadingDD(const std::string& point);

protected:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(RunStartup()); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Orvane::Routine RunSteps();
    Orvane::Routine UpdateContent(Orvane::Core::AsyncProcess process, bool needsNewerApp);
    Orvane::Routine AskForNewerApp(Orvane::Core::AsyncProcess process);
    void ReadForceUpdateAnswer(const std::string& text);

    bool isForceUpdate_ = false;
    std::string forceContent_;
    float sinceNetCheck_ = 0;
    bool isFailureShown_ = false;

    ORVANE_DESCRIBE(GameLauncher, (Orvane::Component),
                    (AOTDLLLoader, gameLauncherPanel, popUserInfo, netError, ageBtn, ageCloseBtn,
                     ageObj, ageAudio));
};

}  // namespace Game
