/*
 * Checks how prefab and scene files in JSON become objects: how references are bound, how faults
 * are reported, on which thread pictures are decoded, and what a scene takes along when it goes.
 * Components list their fields with ORVANE_DESCRIBE and are registered so that a file can name
 * them; the tests write files to memory or a temporary folder, load them and look at the
 * components that result. The later tests use hooks that load, unload or create objects in the
 * middle of a load or unload.
 */
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "orvane/engine/assets/folder_assets.h"
#include "orvane/engine/package/asset_handle.h"
#include "orvane/engine/render/sprite.h"
#include "orvane/engine/templates/scene_asset.h"

#include "support/expect_error.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/memory_assets.h"
#include "support/temp_folder.h"

namespace Orvane {
namespace {

using Testing::MemoryAssets;

struct Magazine {
    int rounds = 6;
    int spare = 2;
    ORVANE_DESCRIBE(Magazine, (), (rounds, spare));
};

struct Turret : Component {
    // Records whether handles are bound and names set by the time this hook runs. The result is
    // left out of the described fields, as it is no part of a file.
    void OnCreated() override { sawItsMuzzle = muzzle && muzzle->name() == "Muzzle"; }

    bool sawItsMuzzle = false;
    // Differs from the defaults of Magazine: a file that gives rounds as 3 and no spare must end
    // at 3 and 9, not at 3 and 2.
    Magazine magazine{9, 9};
    std::shared_ptr<Magazine> reserve;
    Handle<Transform> muzzle;
    std::vector<Handle<Turret>> linked;
    std::shared_ptr<TextAsset> manual;
    ORVANE_DESCRIBE(Turret, (Component), (magazine, reserve, muzzle, linked, manual));
};
// Lets files name the component by this word; a name that is not registered, such as Catapult
// below, is a fault.
ORVANE_REGISTER(Turret);

TEST(ObjectTemplate, EachCopyPointsIntoItselfAndSharesOnlyAssets) {
    MemoryAssets assets;
    assets.files["manual.txt"] = "Aim first.";
    assets.files["Tower.prefab"] = R"({
        "name": "Tower", "layer": "UI", "rect": {"sizeDelta": [40, 80]},
        "components": {"Turret": {"magazine": {"rounds": 3}, "reserve": {}, "muzzle": "Top/Muzzle",
                                  "linked": ["Top", "."], "manual": "manual.txt"}},
        "children": [{"name": "Top", "active": false, "components": {"Turret": {"linked": [".."]}},
                      "children": [{"name": "Muzzle", "transform": {"localPosition": [0, 1, 0]}}]}]
    })";
    const auto tower = assets.Load<ObjectTemplate>("Tower.prefab");
    auto& first = *tower->Instantiate().GetComponent<Turret>();
    // The checks look at the second copy, so a handle that still led into the first would show.
    auto& second = *tower->Instantiate().GetComponent<Turret>();

    EXPECT_TRUE(second.sawItsMuzzle);
    EXPECT_EQ(second.magazine.rounds, 3);
    EXPECT_EQ(second.magazine.spare, 9);
    // Goes from the root to Top and back up through "..", and must end in this same copy.
    EXPECT_EQ(second.linked[0]->linked[0], &second);
    EXPECT_EQ(second.linked[1], &second);
    EXPECT_FALSE(second.linked[0]->isLive());
    // The file gives Top no rect, yet below a parent that has one it gets its own, 100 by 100.
    EXPECT_EQ(second.linked[0]->sceneObject().rectTransform().size(), Vector2(100));
    EXPECT_EQ(second.muzzle->localPosition().y, 1);
    EXPECT_EQ(second.muzzle->sceneObject().layer(), Layers::ui);
    // An empty object in the file makes a new Magazine for each copy. Two null pointers would be
    // equal and fail here.
    EXPECT_NE(second.reserve, first.reserve);
    EXPECT_EQ(second.manual, first.manual);
    EXPECT_EQ(second.manual->text(), "Aim first.");
}

TEST(ObjectTemplate, APathFromTheRootMayNameAnObjectWhoseNameBeginsWithADot) {
    // Only a first step of "." or ".." starts at the component's own object.
    MemoryAssets assets;
    assets.files["Tower.prefab"] = R"({
        "name": "Tower",
        "children": [{"name": "Top", "components": {"Turret": {"muzzle": ".Muzzle",
                                                               "linked": ["..Base/Turret", "."]}}},
                     {"name": ".Muzzle"},
                     {"name": "..Base", "children": [{"name": "Turret", "components": {"Turret": {}}}]}]
    })";
    auto& tower = assets.Load<ObjectTemplate>("Tower.prefab")->Instantiate();
    const auto& top = *tower.transform().Find("Top")->GetComponent<Turret>();
    // The path is written on Top but is looked up from Tower, since ".Muzzle" merely begins with a
    // dot and is not the step "." itself.
    EXPECT_EQ(top.muzzle.get(), tower.transform().Find(".Muzzle"));
    EXPECT_EQ(top.linked[0].get(), tower.transform().Find("..Base/Turret")->GetComponent<Turret>());
    EXPECT_EQ(top.linked[1].get(), &top);
}

TEST(ObjectTemplate, AFaultNamesTheFileTheObjectAndTheField) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("components": {"Catapult": {}})", "there is no component \"Catapult\""},
        {R"("components": {"Turret": {"range": 1}})", "Turret: there is no field \"range\""},
        {R"("components": {"Turret": {"muzzle": "Gone"}})", "Turret: muzzle: there is no object"},
        {R"("components": {"Turret": {"linked": [".."]}})",
         "Turret: linked: [0]: \"A\" has no Turret"},
        {R"("components": {"Turret": {"manual": "x"}})", "Turret: manual: there is no asset x"},
        {R"("transform": {"localScale": [1]})", "transform: localScale: expected an array of 3"},
        {R"("layer": 32)", "there is no layer"},
    };
    for (const auto& [member, message] : cases) {
        // Puts the faulty member into B, below A, so that the message has a path to give.
        const auto json = R"({"name": "A", "children": [{"name": "B", )" + member + "}]}";
        EXPECT_ERROR(MemoryAssets().Instantiate(json), FormatError,
                     std::string("Test.prefab: A/B: ") + message);
    }
    // A template that fails part of the way leaves no object behind.
    EXPECT_FALSE(SceneObject::Find("A"));
}

struct Backdrop : Component {
    std::shared_ptr<Sprite> front;
    std::vector<std::shared_ptr<Texture>> layers;
    ORVANE_DESCRIBE(Backdrop, (Component), (front, layers));
};
ORVANE_REGISTER(Backdrop);

/// Which threads decoded which pictures: a picture file here is "WxH", or broken.
struct DecodedOn {
    static Picture Decode(std::string_view bytes) {
        {
            // Workers may decode at the same time, so the list is guarded; the lock is let go
            // before the parsing.
            std::scoped_lock lock(mutex);
            threads.emplace_back(std::this_thread::get_id(), bytes);
        }
        int width = 0;
        int height = 0;
        // "8x2" yields two numbers and so a picture of 8 by 2, while "wrong" yields none and
        // throws. The bytes are copied to a string because sscanf needs a terminating zero, which
        // a view does not promise.
        if (std::sscanf(std::string(bytes).c_str(), "%dx%d", &width, &height) != 2) {
            throw FormatError("not a size");
        }
        return Picture({width, height});
    }

    static inline std::mutex mutex;
    static inline std::vector<std::pair<std::thread::id, std::string>> threads;
};

TEST(ObjectTemplate, ThePicturesItNamesAreDecodedOnWorkersOnceEach) {
    Picture::SetDecoder(&DecodedOn::Decode);
    const Testing::TempFolder folder;
    folder.Write("sky.svg", "8x2");
    folder.Write("hills.png", "4x1");
    folder.Write("moon.png", "3x3");
    folder.Write("moon.sprite", R"({"texture": "moon.png"})");
    folder.Write("broken.svg", "wrong");
    const auto json = [](const std::string& backdrop) {
        return R"({"name": "A", "components": {"Backdrop": )" + backdrop +
               R"(}, "children": [{"name": "B", "components": {"Backdrop": {"front": "sky.svg"}}}]})";
    };
    folder.Write("Vale.prefab",
                 json(R"({"front": "moon.sprite", "layers": ["sky.svg", "hills.png", "sky"]})"));
    folder.Write("Broken.prefab", json(R"({"layers": ["hills.png", "broken.svg"]})"));

    FolderAssets assets(folder.path());
    auto& vale = assets.Load<ObjectTemplate>("Vale.prefab")->Instantiate();
    const auto& backdrop = *vale.GetComponent<Backdrop>();
    EXPECT_EQ(backdrop.front->texture()->size(), PixelSize(3, 3));
    ASSERT_EQ(backdrop.layers.size(), 3);
    EXPECT_EQ(backdrop.layers[0]->size(), PixelSize(8, 2));
    EXPECT_EQ(backdrop.layers[1]->size(), PixelSize(4, 1));
    // The name without its ending leads to the same texture as sky.svg, not to a second one.
    EXPECT_EQ(backdrop.layers[2], backdrop.layers[0]);
    EXPECT_EQ(vale.transform().Find("B")->GetComponent<Backdrop>()->front->texture()->size(),
              PixelSize(8, 2));

    // A sprite file's texture is only known once it is read, so that one is decoded here.
    std::multiset<std::string> offMain;
    std::multiset<std::string> onMain;
    for (const auto& [thread, bytes] : DecodedOn::threads) {
        (thread == std::this_thread::get_id() ? onMain : offMain).insert(bytes);
    }
    EXPECT_THAT(offMain, testing::UnorderedElementsAre("8x2", "8x2", "4x1"));
    EXPECT_THAT(onMain, testing::ElementsAre("3x3"));

    // The decoder's error arrives with the path of the field that asked for the picture. This load
    // decodes pictures too, so it has to come after the counting.
    EXPECT_ERROR(assets.Load<ObjectTemplate>("Broken.prefab"), FormatError,
                 "Broken.prefab: A: Backdrop: layers: [1]: broken.svg: not a size");
}

/// Runs a test's action once, from the first hook that it hears.
struct Herald : Component {
    void OnCreated() override { Hear("created"); }
    void OnEnabled() override { Hear("enabled"); }
    void OnStarted() override { Hear("started"); }
    void Hear(std::string_view hook) {
        // act is emptied before it runs, so hooks that the action sets off find nothing to do, and
        // the function stays alive as a temporary until it returns.
        if (hook == when && act) std::exchange(act, nullptr)();
    }

    // Static because the component is made while a scene loads, when the test has no instance to
    // set up beforehand.
    static inline std::string when;
    static inline std::function<void()> act;
    ORVANE_DESCRIBE(Herald, (Component), ());
};
ORVANE_REGISTER(Herald);

TEST(SceneHandle, AHookOfTheNewObjectsMayUnloadTheirScene) {
    MemoryAssets assets;
    assets.files["Camp.scene"] = R"({"objects": [{"name": "Tent", "components": {"Herald": {}}}]})";
    for (const auto* hook : {"created", "enabled", "started"}) {
        const TaskSource<std::shared_ptr<Asset>> file;
        const SceneHandle handle(AssetHandle(file.task()), SceneMode::Additive);
        Herald::when = hook;
        Herald::act = [&] { handle.Unload(); };
        // Until this line the handle waits for its file, so the action can be set and refer to the
        // handle before a hook of the scene runs.
        file.Complete(assets.Load<SceneAsset>("Camp.scene"));
        Testing::StepFrames(3);
        EXPECT_TRUE(handle.IsDone()) << hook;
        EXPECT_FALSE(handle.isLoaded()) << hook;
        EXPECT_FALSE(SceneObject::Find("Tent")) << hook;
    }
}

TEST(SceneAsset, ASingleSceneReplacesAllButWhatIsKept) {
    MemoryAssets assets;
    // Gun names an object that is listed after it, so its muzzle can be bound only once both are
    // made. Walls is a layer name that the scene brings along, with the number 8.
    assets.files["Fort.scene"] = R"({"layers": {"Walls": 8}, "objects": [
        {"name": "Gun", "layer": "Walls", "components": {"Turret": {"muzzle": "Muzzle"}}},
        {"name": "Muzzle"}]})";
    assets.files["Rain.scene"] = R"({"objects": [{"name": "Rain"}]})";
    const Handle old = &SceneObject::Create("Old");
    const Handle kept = &SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    assets.Load<SceneAsset>("Fort.scene")->Load();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneObject::Find("Gun")->layer(), 8);

    const auto rain = assets.Load<SceneAsset>("Rain.scene")->Load(SceneMode::Additive);
    // Made by code after Rain was loaded on top, and still no part of Rain: it stays when Rain is
    // unloaded.
    const Handle later = &SceneObject::Create("Later");
    rain.Unload();
    EXPECT_FALSE(SceneObject::Find("Rain"));
    EXPECT_TRUE(later);
    EXPECT_TRUE(SceneObject::Find("Gun")->GetComponent<Turret>()->sawItsMuzzle);
}

/// Leaves smoke when it goes, which leaves smoke in its turn for `generations` more; -1 for ever.
struct Smoker : Component {
    void OnDestroyed() override {
        // From 3, Fire leaves Smoke with 2, which leaves one with 1 and then one with 0, and that
        // leaves nothing: three in all. From -1 the count moves further away from 0, so this test
        // never stops the chain.
        if (generations == 0) return;
        SceneObject::Create("Smoke").AddComponent<Smoker>().generations = generations - 1;
    }

    int generations = 0;
    ORVANE_DESCRIBE(Smoker, (Component), (generations));
};
ORVANE_REGISTER(Smoker);

TEST(SceneAsset, WhatItsHooksMakeWhileItGoesGoesWithIt) {
    MemoryAssets assets;
    assets.files["Camp.scene"] =
        R"({"objects": [{"name": "Fire", "components": {"Smoker": {"generations": 3}}}]})";
    assets.files["Rain.scene"] = R"({"objects": [{"name": "Rain"}]})";
    const Testing::LogCapture log;

    assets.Load<SceneAsset>("Camp.scene")->Load();
    assets.Load<SceneAsset>("Rain.scene")->Load();
    // No frame is stepped in between, so the whole chain has to run and be gone within the load of
    // Rain.
    EXPECT_FALSE(SceneObject::Find("Smoke"));

    const auto camp = assets.Load<SceneAsset>("Camp.scene")->Load(SceneMode::Additive);
    camp.Unload();
    EXPECT_FALSE(SceneObject::Find("Smoke"));
    EXPECT_TRUE(SceneObject::Find("Rain"));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(SceneAsset, AHookThatKeepsMakingWhatMakesMoreIsStoppedByName) {
    MemoryAssets assets;
    assets.files["Camp.scene"] =
        R"({"objects": [{"name": "Fire", "components": {"Smoker": {"generations": -1}}}]})";
    const Testing::LogCapture log;

    // At some point the engine refuses to make another Smoke. The error is logged once, under the
    // object whose hook asked for it, and the unload still comes to its end.
    assets.Load<SceneAsset>("Camp.scene")->Load(SceneMode::Additive).Unload();
    EXPECT_FALSE(SceneObject::Find("Smoke"));
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::StartsWith(
                                  "Smoke: Smoker::OnDestroyed: Smoke cannot be made while its")));
}

/// What a game may do as a level goes: open its menu in its place, or take the rest of it away.
struct LeavesForTheMenu : Component {
    void OnDestroyed() override {
        if (unloads) return level.Unload();
        assets->Load<SceneAsset>("Menu.scene")->Load(mode);
    }

    // Set by the test once the component is added. The assets must outlive it, since they are used
    // in its last hook.
    MemoryAssets* assets = nullptr;
    SceneMode mode = SceneMode::Single;
    bool unloads = false;
    Scene level{0};
};

TEST(SceneAsset, AHookThatLoadsOrUnloadsAsItsSceneGoesLetsItEnd) {
    struct Case {
        SceneMode levelMode;
        SceneMode menuMode;
        bool unloads;
    };
    // The additive row has to stay first. The other rows leave Boss in the world and an additive
    // level does not clear it away, so the expectation of no Boss would fail after them.
    const Case cases[] = {
        {SceneMode::Additive, SceneMode::Single, true},
        {SceneMode::Single, SceneMode::Single, false},
        {SceneMode::Single, SceneMode::Additive, false},
        {SceneMode::Single, SceneMode::Single, true},
    };
    for (const auto& [levelMode, menuMode, unloads] : cases) {
        MemoryAssets assets;
        assets.files["Level.scene"] = R"({"objects": [{"name": "Hero"}, {"name": "Hut",
            "components": {"Smoker": {"generations": 2}}}]})";
        assets.files["Menu.scene"] = R"({"objects": [{"name": "Menu"}]})";
        assets.files["Next.scene"] = R"({"objects": [{"name": "Boss"}]})";
        const Testing::LogCapture log;
        const auto level = assets.Load<SceneAsset>("Level.scene")->Load(levelMode);
        auto& hook = SceneObject::Find("Hero")->AddComponent<LeavesForTheMenu>();
        hook.assets = &assets;
        hook.mode = menuMode;
        hook.unloads = unloads;
        hook.level = level;
        if (levelMode == SceneMode::Single) {
            assets.Load<SceneAsset>("Next.scene")->Load();
        } else {
            // The hook on Hero unloads the same level from within this call, so Unload is entered
            // a second time before it has returned.
            level.Unload();
        }
        // Menu is among them: loaded by a hook while the level goes, it goes too, whether it was
        // to replace the world or to join it. What stays is the scene that the test itself loaded.
        for (const auto* gone : {"Hero", "Hut", "Smoke", "Menu"}) {
            EXPECT_FALSE(SceneObject::Find(gone)) << gone;
        }
        EXPECT_EQ(SceneObject::Find("Boss") != nullptr, levelMode == SceneMode::Single);
        EXPECT_THAT(log.errors(), testing::IsEmpty());
        Engine::Step(0);
    }
}

}  // namespace
}  // namespace Orvane
