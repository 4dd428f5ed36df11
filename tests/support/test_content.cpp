/*
 * Turns files that a test writes into one temporary folder into a built app in a second one, then
 * drives the two asynchronous start-up steps by stepping frames until each is done. Settings and
 * host are shared by the whole process, so the object constructed last decides which app start-up
 * loads.
 */
#include "support/test_content.h"

#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/json/json.h"
#include "orvane/content/assets/assets_manager.h"
#include "orvane/content/version/app_manager.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"
#include "orvane/engine/scene/world.h"

#include "support/frames.h"

namespace Orvane::Testing {

TestContent::TestContent()
    : appConfig{{"gameAssembly", "Orvane"},
                {"gameNameSpace", "Game"},
                {"appVersion", "v1.0.0"},
                {"packageName", "Main"}} {
    // An Ed25519 seed is 32 bytes. The build signs with it and the settings get the public key
    // derived from it, so the two match.
    const std::string signingKey(32, 't');
    Settings::Current().passPhrase = "a phrase for tests";
    Settings::Current().contentPublicKey = Hex::Encode(Ed25519::PublicKeyOf(signingKey));
    build = {.contentFolders = {source_.path()},
             .signingKey = Hex::Encode(signingKey),
             .builtInFolder = output_ / "BuiltIn",
             .serverFolder = output_ / "Server"};
    Application::host().builtInFolder = build.builtInFolder;
}

TestContent& TestContent::Add(const std::string& key, std::string_view bytes) {
    // "Coin.prefab" lands in AssetPackages/HotUpdate/Assets, "GuideList.json" in
    // AssetPackages/HotUpdate/Configs.
    source_.Write(Format("AssetPackages/HotUpdate/{0}/{1}",
                         key.ends_with(".json") ? "Configs" : "Assets", key),
                  bytes);
    return *this;
}

TestContent& TestContent::AddFramework() {
    // Goes to the front, since the test's own folder has to come later to win.
    build.contentFolders.insert(build.contentFolders.begin(), ORVANE_SOURCE_FOLDER "/content");
    return *this;
}

Manifest TestContent::Build() {
    // Written at each build, so changes to `appConfig` count up to this call.
    source_.Write("appConfig.json", Json::Dump(appConfig));
    return build.Run();
}

void TestContent::Start() {
    Build();
    RunStartUp();
}

void TestContent::RunStartUp() {
    const Core::AsyncProcess process;
    const auto finish = [&](Core::AsyncProcess step) {
        // A failed application also ends the waiting, so the second check tells a finished step
        // from one given up.
        if (!StepUntil([&] { return step.IsDone() || Application::hasFailed(); }, 0) ||
            !step.IsDone()) {
            throw Error("Start-up did not complete");
        }
    };
    finish(Version::AppManager::Instance().Init(process));
    finish(AssetsKit::AssetsManager::Instance().Init(process));
}

int HeldReferences() {
    int count = 0;
    for (const auto& [location, held] : AssetsKit::AssetsManager::Instance().assetsRefDic())
        count += held.refCount();
    return count;
}

std::size_t SceneObjects() {
    std::size_t count = 0;
    for (const auto* root : World::Get().roots())
        count += root->GetComponentsInChildren<Transform>(true).size();
    return count;
}

}  // namespace Orvane::Testing
