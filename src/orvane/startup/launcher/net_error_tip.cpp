/*
 * Fills the no-network pop-up with built-in texts in the launcher's language and wires its two
 * buttons, once, at creation. One button quits the app; the other leads to Retry, which either
 * opens the network settings or hides the pop-up.
 */
#include "orvane/startup/launcher/net_error_tip.h"

#include "orvane/engine/host/application.h"
#include "orvane/sdk/sdk_manager.h"
#include "orvane/startup/launcher/launcher_language.h"

using namespace Orvane;

namespace {

struct TipTexts {
    const char* quit;
    const char* retry;
    const char* tips;
};

TipTexts TextsIn(LanguageType language) {
    using enum LanguageType;
    switch (language) {
        case en:
            return {"Exit", "Retry", "Network connection is abnormal. Please check the network."};
        case zh_Tw: return {"退出", "重試", "網路連接異常，請檢查網路"};
        case ja:
            return {"終了", "リトライ",
                    "ネットワーク接続が異常です、ネットワークを確認してください"};
        case es: return {"Salir", "Reintentar", "La conexión de red es anormal, Compruebe la red."};
        case ko: return {"종료", "재시도", "네트워크 연결이 비정상입니다, 네트워크를 확인하세요"};
        case zh: break;
    }
    return {"退出", "重试", "网络连接异常，请检查网络"};
}

}  // namespace

ORVANE_REGISTER(NetErrorTip);

void NetErrorTip::OnCreated() {
    const auto texts = TextsIn(LauncherLanguage());
    tcBtnTxt->SetText(texts.quit);
    csBtnTxt->SetText(texts.retry);
    content->SetText(texts.tips);
    tcBtn->onClick.Add(&Application::Quit);
    csBtn->onClick.Add({this, &NetErrorTip::Retry});
}

// Reachability is read only at the tap, so after a visit to the settings the player has to tap
// again to close the tip.
void NetErrorTip::Retry() {
    if (Application::reachability() == Reachability::None) {
        SDK::SDKManager::MyCommonSDK()->NetworkSettings();
    } else {
        // Deactivating the object runs OnDisabled, which sets the time scale back to 1.
        sceneObject().SetActive(false);
    }
}
