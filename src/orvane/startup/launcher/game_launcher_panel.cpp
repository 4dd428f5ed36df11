/*
 * Shows start-up progress in the launcher's scene through a status line, a bar with a percentage,
 * and a prompt to get a newer app. The wording comes from the table built in here, by the language
 * that LauncherLanguage gives. SetProgressText picks the line and decides whether the percentage
 * is visible, while SetProgress only changes the bar and the percentage's text. ShowFailure takes
 * over the same status line.
 */
#include "orvane/startup/launcher/game_launcher_panel.h"

#include "orvane/core/conversion/type_extender.h"
#include "orvane/engine/host/settings.h"
#include "orvane/sdk/sdk_manager.h"
#include "orvane/startup/launcher/launcher_language.h"

namespace Orvane {
namespace {

struct StatusTexts {
    const char* init;
    const char* hotUpdate;
    const char* enterGame;
};

StatusTexts TextsIn(LanguageType language) {
    using enum LanguageType;
    switch (language) {
        case en: return {"Initializing system", "Loading resources", "Entering the game"};
        case zh_Tw: return {"正在初始化", "正在加載資源", "正在進入遊戲"};
        case ja: return {"初期化中", "リソースをロード中", "ゲームに入る中"};
        case es: return {"Inicializando el sistema", "Cargando recursos", "Entrar en el juego"};
        case ko: return {"초기화 중입", "자원을 로드 중입니다", "게임에 들어가는 중"};
        case zh: break;
    }
    // Reached for zh and for a value without a case.
    return {"正在初始化", "正在加载资源", "正在进入游戏"};
}

}  // namespace

ORVANE_REGISTER(GameLauncherPanel);

void GameLauncherPanel::OnCreated() {
    leftMask->SetSizeDelta({0, 0});
    rightMask->SetSizeDelta({0, 0});
}

// FileCheck and UpdateApp blank the line, as GetText has no words for them.
void GameLauncherPanel::SetProgressText(ProgressType type) {
    textInfo->SetText(GetText(type));
    progress->sceneObject().SetActive(type == ProgressType::HotUpdate);
}

void GameLauncherPanel::SetProgress(float share) {
    const float width = paceBgRect->size().x * share;
    auto& fill = *paceRect;
    // With both anchors at x = 0 the size delta is the width itself. A 600 wide background and a
    // share of 0.25 give 150; with a pivot of 0.5 the fill then sits at 75, so its left edge stays
    // at 0.
    fill.SetAnchorMin({0, fill.anchorMin().y});
    fill.SetAnchorMax({0, fill.anchorMax().y});
    fill.SetSizeDelta({width, fill.sizeDelta().y});
    fill.SetAnchoredPosition({width * fill.pivot().x, fill.anchoredPosition().y});
    progress->SetText(Format("{0}%", Core::TypeExtender::ToInt(share * 100)));
}

void GameLauncherPanel::ShowFailure(std::string reason) {
    // A reason is arbitrary text, so anything in it that looks like a tag must show as written.
    textInfo->SetReadsTags(false);
    textInfo->SetText(std::move(reason));
    progress->sceneObject().SetActive(false);
}

void GameLauncherPanel::ShowVersionUpdate(std::string content) {
    versionUpdate->SetActive(true);
    versionUpdateContent->SetText(std::move(content));
    gotoAppBtn->onClick.Add({this, &GameLauncherPanel::JumpTapShop});
}

std::string GameLauncherPanel::GetText(ProgressType type) {
    const auto texts = TextsIn(LauncherLanguage());
    switch (type) {
        case ProgressType::Init: return texts.init;
        case ProgressType::HotUpdate: return texts.hotUpdate;
        case ProgressType::EnterGame: return texts.enterGame;
        default: return {};
    }
}

std::string GameLauncherPanel::GetKey() {
    return EnumName(LauncherLanguage());
}

void GameLauncherPanel::JumpTapShop() {
    SDK::SDKManager::MyCommonSDK()->JumpShop(Settings::Current().storeUrl);
}

bool GameLauncherPanel::IsiPadByScreen() const {
    // Long side over short side, so turning the device does not change the answer: 4:3 gives 1.33
    // and passes, 16:9 gives 1.78 and does not.
    const auto size = uiLayer->size();
    return std::max(size.x, size.y) / std::min(size.x, size.y) < 1.6f;
}

}  // namespace Orvane
