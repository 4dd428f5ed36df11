/*
 * Loads assets, prefab copies and scenes from a small test content and checks who holds a
 * reference at which moment. The fixture writes the content and starts it before a test goes
 * through the shared AssetsManager. Asynchronous loads finish while frames are stepped, so the
 * tests step until a condition holds. A kept load or a living copy counts as one held reference;
 * giving it back does not free the asset, which takes a separate unload.
 */
#include "orvane/content/assets/assets_manager.h"

#include <gmock/gmock.h>

#include "orvane/content/scenes/scene_loader.h"
#include "orvane/engine/host/application.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/test_content.h"

namespace Orvane::AssetsKit {
namespace {

using namespace Testing;

// OnCreate stores the asset name it finds, which lets a test prove that a copy is marked with its
// name before it is created.
struct Coin : AutoReleaseComponent, IRecyclableComponent {
    void MarkAssetName(const std::string& key) override {
        AutoReleaseComponent::MarkAssetName(key);
    }
    void OnCreate() override { createdAs = assetName(); }
    std::string createdAs;
};
ORVANE_REGISTER(Coin);

struct AssetLoads : testing::Test {
    // The Broken files are JSON cut short, while Bare is a valid prefab that lacks a Coin, so the
    // two fail at different stages. Start comes last because it needs the finished content.
    AssetLoads() {
        content.Add("motto.txt", "Onward").Add("Coin.prefab", R"({"components": {"Coin": {}}})");
        content.Add("Bare.prefab", "{}").Add("Broken.prefab", "{").Add("Broken.scene", "{");
        content.Add("Cave.scene", R"({"objects": [{"name": "Cave"}]})").Start();
    }

    template <class T>
    static T Await(AsyncKit::Awaitable<T> awaitable) {
        // Completion has to come first; GetResult then returns the value or throws the error of
        // the load, which the failure tests rely on.
        EXPECT_TRUE(StepUntil([&] { return awaitable.IsCompleted(); }));
        return AsyncKit::AwaitableExtensions::GetAwaiter(awaitable).GetResult();
    }

    TestContent content;
    AssetsManager& assets = AssetsManager::Instance();
};

TEST_F(AssetLoads, HoldOneReferenceEachAndUnloadOnlyWhenAsked) {
    // The weak pointer keeps the test from holding the asset itself. Passing true gives the
    // reference back at once, so the count stays 0; the two loads with false below each keep one.
    const std::weak_ptr motto = assets.LoadAssetSync<TextAsset>("motto.txt", true);
    EXPECT_EQ(HeldReferences(), 0);
    EXPECT_EQ(Await(assets.LoadAssetAsync<TextAsset>("motto.txt", false)), motto.lock());
    std::string heard;
    assets.LoadAssetAsync<TextAsset>("motto.txt", false,
                                     [&](const auto& asset) { heard = asset->text(); });
    ASSERT_TRUE(StepUntil([&] { return heard == "Onward"; }));
    EXPECT_EQ(HeldReferences(), 2);

    assets.Release("motto.txt");
    assets.UnloadUnusedAssets();
    EXPECT_FALSE(motto.expired());
    assets.Release("motto.txt");
    // One release more than there were loads, which must do no harm.
    assets.Release("motto.txt");
    assets.UnloadUnusedAssets();
    EXPECT_TRUE(motto.expired());
    // Keys are case-sensitive. A missing asset is null when loaded synchronously, but throws when
    // awaited.
    EXPECT_FALSE(assets.LoadAssetSync<TextAsset>("Motto.txt"));
    EXPECT_ERROR(Await(assets.LoadAssetAsync<TextAsset>("none")), IoError,
                 "Failed to load resource at ");
}

TEST_F(AssetLoads, ACopyHoldsItsReferenceUntilItIsDestroyed) {
    std::vector coins{assets.LoadTemplateSync<Coin>("Coin.prefab"),
                      Await(assets.LoadTemplateAsync<Coin>("Coin.prefab"))};
    assets.LoadTemplateAsync<Coin>("Coin.prefab", coins[0]->transform(),
                                   [&](Handle<Coin> coin) { coins.push_back(coin); });
    ASSERT_TRUE(StepUntil([&] { return coins.size() == 3; }));
    EXPECT_EQ(coins[2]->createdAs, "Coin.prefab");
    EXPECT_EQ(HeldReferences(), 3);

    // Releasing by hand and then destroying may count just once for this coin. The third copy was
    // placed under its transform and dies with it, so 3 references become 1.
    coins[0]->Release();
    DestroyImmediately(coins[0]->sceneObject());
    EXPECT_EQ(HeldReferences(), 1);
}

TEST_F(AssetLoads, AFailedTemplateLoadHoldsOnlyWhatItsCallerCanGiveBack) {
    // A missing prefab gives null even when awaited, while a broken one or one without the
    // component throws.
    EXPECT_FALSE(Await(assets.LoadTemplateAsync<Coin>("None.prefab")));
    EXPECT_FALSE(assets.LoadTemplateSync<Coin>("Broken.prefab"));
    EXPECT_ERROR(Await(assets.LoadTemplateAsync<Coin>("Broken.prefab")), IoError,
                 "Assets/Broken.prefab");
    EXPECT_ERROR(Await(assets.LoadTemplateAsync<Coin>("Bare.prefab")), IoError,
                 "Assets/Bare.prefab");
    EXPECT_EQ(HeldReferences(), 0);
    // The synchronous load also answers null for a prefab without a Coin, but keeps its reference,
    // so the count rises from 0 to 1. The caller can still release it by key.
    EXPECT_FALSE(assets.LoadTemplateSync<Coin>("Bare.prefab"));
    EXPECT_EQ(HeldReferences(), 1);
}

TEST_F(AssetLoads, OnlyASceneThatLoadedIsRegisteredAndReported) {
    const LogCapture log;
    std::string completed;
    // The failing scenes go first, which also shows that they do not hold up the one that loads.
    for (const auto* key : {"Broken.scene", "None.scene", "Cave.scene"}) {
        SceneLoader::NewLoader(key, SceneMode::Additive)
            ->AddOnLoadSceneComplete([&](const auto& done) { completed += done; })
            ->StartLoad();
    }
    StepFrames(5);
    EXPECT_EQ(completed, "Cave.scene");
    EXPECT_EQ(SceneManager::currentScenes().size(), 1);
    EXPECT_THAT(log.errors(), testing::Contains("The scene Broken.scene was not loaded"));

    EXPECT_TRUE(SceneObject::Find("Cave"));
    SceneManager::UnloadSceneAsync("Cave.scene", [&] { completed = "unloaded"; });
    StepFrames(2);
    EXPECT_FALSE(SceneObject::Find("Cave"));
    EXPECT_EQ(completed, "unloaded");
    EXPECT_TRUE(SceneManager::currentScenes().empty());
}

TEST_F(AssetLoads, AThousandLoadsAndUnloadsOfASceneLeaveNothingBehind) {
    const auto objects = SceneObjects();
    const int references = HeldReferences();
    // A single object or reference left behind in each turn would add up to 1000 in the comparison
    // at the end. Even turns load in Single mode, odd ones in Additive.
    for (int turn = 0; turn < 1000; ++turn) {
        const auto loader = SceneLoader::NewLoader(
            "Cave.scene", turn % 2 ? SceneMode::Additive : SceneMode::Single);
        bool done = false;
        loader->AddOnLoadSceneComplete([&](const auto&) { done = true; })->StartLoad();
        ASSERT_TRUE(StepUntil([&] { return done; })) << turn;
        // What the game puts into the scene goes with it, and gives back its reference.
        const auto coin =
            assets.LoadTemplateSync<Coin>("Coin.prefab", &SceneObject::Find("Cave")->transform());
        ASSERT_TRUE(coin);
        bool gone = false;
        SceneManager::UnloadSceneAsync("Cave.scene", [&] { gone = true; });
        ASSERT_TRUE(StepUntil([&] { return gone; })) << turn;
        StepFrames();
    }
    EXPECT_TRUE(SceneManager::currentScenes().empty());
    EXPECT_EQ(SceneObjects(), objects);
    EXPECT_EQ(HeldReferences(), references);
}

TEST(BuiltInContent, IsReadThroughWebRequestsOnAndroid) {
    // Must be set before the content starts, which is why this test does without the fixture: its
    // constructor would already have started the content.
    Application::host().platform = Platform::Android;
    TestContent content;
    content.Add("motto.txt", "Onward").Start();
    EXPECT_EQ(AssetsManager::Instance().LoadAssetSync<TextAsset>("motto.txt")->text(), "Onward");
}

}  // namespace
}  // namespace Orvane::AssetsKit
