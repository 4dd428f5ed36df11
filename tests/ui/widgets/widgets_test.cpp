/*
 * Shows each widget on a small canvas, works it with taps and drags, and compares what its
 * listeners heard or what was drawn. Tests that need pixels render through Offscreen, and those
 * that need prefabs or translations register them in TestContent and start it before Show. The
 * RichText tests share a fixture that replaces the sprite loader, so pictures come from memory and
 * each request can be counted.
 */
#include "orvane/core/events/event_center.h"
#include "orvane/engine/host/application.h"
#include "orvane/ui/localization/localization.h"
#include "orvane/ui/panels/ui_kit_extension.h"
#include "orvane/ui/widgets/disable_out_screen_ui.h"
#include "orvane/ui/widgets/drop_menu.h"
#include "orvane/ui/widgets/link_image_text.h"
#include "orvane/ui/widgets/ov_toggle_group.h"
#include "orvane/ui/widgets/small_widgets.h"
#include "orvane/ui/widgets/ui_util.h"

#include "stage.h"
#include "support/expect_error.h"
#include "support/offscreen.h"
#include "support/test_content.h"

namespace Orvane::UIKit {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// The values deliberately disagree with the order of declaration. The drop menu test relies on
// this: its entry 1 must be Medium, while sorting by value would put Large there.
enum class Size { Small = 3, Medium = 1, Large = 2 };
ORVANE_DESCRIBE_ENUM(Size, Small, Medium, Large)

TEST(OvButton, ReportsThroughItsOwnListsAndCountsALongPressInRealTime) {
    Show(R"({"name": "Go", "components": {"Image": {}, "OvButton": {}}})");
    std::string heard;
    const auto note = [&](const char* what) {
        return OvButton::Listener([&heard, what](const PointerEventData&) { heard += what; });
    };
    float progress = 0;
    // Kept in a variable because the same listener has to be handed to both the add and the remove
    // call.
    const auto removed = note("removed ");
    auto& button = At<OvButton>("Go");
    // The button's inherited click list; no expected text contains its word, so a click must not
    // reach it.
    button.onClick.Add([&] { heard += "base "; });
    button.AddOnEnterListener(note("enter "))
        .AddOnDownListener(note("down "))
        .AddOnUpListener(note("up "))
        .AddOnClickListener(removed)
        .AddOnClickListener(note("click "))
        .RemoveOnClickListener(removed)
        .AddOnExitListener(note("exit "))
        .AddOnDeselect(note("deselect"))
        .AddOnDrag([&](const PointerEventData&, Vector2) { heard += "drag "; })
        .SetLongPressTime(2)
        .AddOnLongPressListener([&](float share) { progress = share; });

    // With game time stopped, a long press counted in scaled time would stay at 0.
    Clock::SetTimeScale(0);
    Press({0, 0});
    StepFrames(179);
    // The press and 179 more frames make 180, or 3 seconds at 60 frames a second. Divided by the 2
    // seconds set above that is 1.5, so the share is not capped at 1.
    EXPECT_NEAR(progress, 1.5, 0.001);
    Lift({0, 0});
    EXPECT_EQ(std::exchange(heard, ""), "enter down up click exit ");

    Drag(middle, middle + Vector2(200, 0), 1);
    // A tap elsewhere takes the selection away, which is what the final deselect needs. The drag
    // ended outside the button, so it gives an up but no click.
    Tap({5, 5});
    EXPECT_NEAR(progress, frameLength / 2, 1e-5) << "from 0 again, until the finger left";
    EXPECT_EQ(heard, "enter down exit drag up deselect");
}

TEST(OvButton, ReportsNothingWhileLockedAndAllAgainOnceUnlocked) {
    Show(R"({"name": "Go", "components": {"Image": {}, "OvButton": {}}})");
    std::string heard;
    const auto note = [&](const char* what) {
        return OvButton::Listener([&heard, what](const PointerEventData&) { heard += what; });
    };
    auto& button = At<OvButton>("Go");
    button.AddOnEnterListener(note("enter "))
        .AddOnDownListener(note("down "))
        .AddOnUpListener(note("up "))
        .AddOnClickListener(note("click "))
        .AddOnExitListener(note("exit "))
        .AddOnDeselect(note("deselect "))
        .AddOnDrag([&](const PointerEventData&, Vector2) { heard += "drag "; })
        .AddOnLongPressListener([&](float) { heard += "held "; });
    const auto play = [&] {
        Tap(middle);
        Drag(middle, middle + Vector2(200, 0), 1);
        Tap({5, 5});
        // Hands over what was heard and empties it, so each round is judged alone.
        return std::exchange(heard, "");
    };

    button.SetInteractable(false);
    EXPECT_EQ(play(), "");
    button.SetInteractable(true);
    // A tap keeps the finger down for one frame, hence a single held between down and up.
    EXPECT_THAT(play(), testing::AllOf(HasSubstr("enter down held up click exit "),
                                       HasSubstr("drag"), HasSubstr("deselect")));

    Input::Inject::TouchDown(0, middle);
    StepFrames();
    EXPECT_THAT(std::exchange(heard, ""), testing::StartsWith("enter down "));
    // The lock comes while the finger is down: neither the held reports of the next frames nor the
    // release may get through.
    button.SetInteractable(false);
    StepFrames(3);
    Input::Inject::TouchUp(0, middle);
    StepFrames();
    EXPECT_EQ(heard, "") << "locked in mid-press";
}

// The template needs a concrete type with a name of its own, so that it can be registered and
// named in a scene.
struct SizeTabs : OvToggleGroup<Size> {};
ORVANE_REGISTER(SizeTabs);

TEST(OvToggleGroup, ReportsOnlyWhatThePlayerSwitchesOn) {
    Show(R"({"name": "Tabs", "components": {"SizeTabs": {"groupType": "Large"}}, "children": [
        {"name": "A", "components": {"Image": {}, "Toggle": {"isOn": true}}},
        {"name": "B", "rect": {"anchoredPosition": [120, 0]},
         "components": {"Image": {}, "Toggle": {}}}]})");
    std::string heard;
    auto& tabs = At<SizeTabs>("Tabs");
    tabs.onValueChanged.Add([&](Size type, const auto& name) { heard += EnumName(type) + name; });
    // Switching from code turns A off without a report. The first tap then turns A on and is
    // heard; the second finds it on already, leaves it on and says nothing.
    tabs.OnToggle("B");
    EXPECT_FALSE(At<Toggle>("Tabs/A").isOn());
    Tap("Tabs/A");
    Tap("Tabs/A");
    EXPECT_EQ(heard, "LargeA");
    EXPECT_TRUE(At<Toggle>("Tabs/A").isOn());
    EXPECT_FALSE(At<Toggle>("Tabs/B").isOn());
}

TEST(DropMenu, OpensShowsTheChoiceAndMayBeEndedByItsListener) {
    TestContent content;
    content.Add("Entry.prefab", R"({"rect": {"sizeDelta": [100, 40]}, "components":
        {"DynamicLoadObject": {}, "Image": {}, "OvButton": {}},
        "children": [{"rect": {"sizeDelta": [100, 40]}, "components": {"Text": {}}}]})");
    content.Add("localizationConfig.json", R"({"s": {"zh": "S", "en": "S"},
        "m": {"zh": "M", "en": "M"}, "l": {"zh": "L", "en": "L"}})");
    content.Start();
    Core::AsyncProcess process;
    LocalizationManager::Instance().Init(process);
    ASSERT_TRUE(StepUntil([&] { return process.IsDone(); }));
    Show(R"({"name": "Menu"})");
    EXPECT_THROW(DropMenu<Size>(At("Menu"), DropMenuType::Up, 0, "No.prefab"), MissingKeyError);

    // Held by a unique_ptr because a listener further down ends the menu from inside its own call.
    auto menu = std::make_unique<DropMenu<Size>>(At("Menu"), DropMenuType::Down, 1, "Entry.prefab");
    std::vector<Size> chosen;
    menu->AddClickListener([&](Size size) { chosen.push_back(size); });
    // Three enumerators need three labels; one is refused and the menu remains usable.
    EXPECT_THROW(menu->InitText({"s"}), ArgumentError);
    menu->InitText({"s", "m", "l"});
    // Entries are 40 high and lie 41 apart, below the default button at 0. Entry 2 is the third,
    // so it sits at -3 * 41 = -123.
    EXPECT_EQ(menu->buttons()[2]->transform().localPosition(), Vector3(0, -123, 0));
    StepFrames();

    // Entry 1 lies at -2 * 41 = -82.
    const auto second = middle + Vector2(0, -82);
    // The first tap falls on a closed menu and does nothing, the second opens it, the third
    // chooses Medium and closes it, and the fourth again finds it closed. So only one choice is
    // recorded.
    for (const auto& point : {second, middle, second, second}) Tap(point);
    EXPECT_THAT(chosen, ElementsAre(Size::Medium));
    EXPECT_EQ(menu->defaultButton()->GetLabel(), "M");

    // The exchange empties menu first, then the temporary pointer disposes of the object and
    // deletes it at the end of the statement, while the menu is still calling its listeners.
    menu->AddClickListener([&](Size) { std::exchange(menu, nullptr)->Dispose(); });
    for (const auto& point : {middle, second}) Tap(point);
    StepFrames(6);
    EXPECT_EQ(At("Menu").childCount(), 0);
}

/// A menu of the game's over entries that it counts itself.
struct CountedMenu : DropMenuBase {
    CountedMenu(Transform& parent, int count)
        : DropMenuBase(parent, DropMenuType::Down, 0, "Entry.prefab", count) {}
    void OnChosen(std::size_t) override {}
};

TEST(DropMenu, RefusesACountBelowZeroBeforeMakingAnEntry) {
    TestContent content;
    content.Add("Entry.prefab", R"({"rect": {"sizeDelta": [100, 40]}, "components":
        {"DynamicLoadObject": {}, "OvButton": {}}})");
    content.Start();
    Show(R"({"name": "Menu"})");
    // INT_MIN is tried as well because its negation does not fit an int, so a check that flips the
    // sign would go wrong there.
    for (const int count : {-1, INT_MIN}) {
        EXPECT_ERROR(CountedMenu(At("Menu"), count), ArgumentError, Format("{0} entries", count));
    }
    // The refusal has to come before the first entry is made, or children would be left under
    // Menu. A count of 0 is valid and gives no buttons.
    EXPECT_EQ(At("Menu").childCount(), 0);
    EXPECT_EQ(CountedMenu(At("Menu"), 0).buttons().size(), 0u);
}

TEST(SmallWidgets, AMaskGivesWayToAButtonThatAsksForAVibration) {
    Show(R"({"name": "Go", "components": {"HideSelf": {}, "Image": {}, "Button": {},
                                          "VibrationsButton": {"button": ".", "type": "Heavy"}}},
            {"name": "Hint", "active": false},
            {"name": "Mask", "components": {"Empty4Raycast": {},
                                            "ToggleMask": {"others": ["Go", "Hint"]}}})");
    // HideSelf has already switched Go off during the frame that Show steps.
    EXPECT_FALSE(IsShown("Go"));
    // The mask draws nothing and still catches the tap below.
    EXPECT_TRUE(At<Graphic>("Mask").quads().empty());
    std::string heard;
    At<ToggleMask>("Mask").OnClick.Add([&] { heard += "click "; });
    At<ToggleMask>("Mask").OnShow.Add([&] { heard += "show "; });
    EventKit::EventCenter::AddListener(
        "EventType_Common", "EventID_Vibrations",
        [&](VibrationKit::VibrationsType type) { heard += EnumName(type); });
    Tap(middle);
    Tap(middle);
    // The first tap lands on the mask, which reports a click and one show for each of its two
    // others. It is then out of the way, so the second tap reaches Go and asks for the vibration.
    EXPECT_EQ(heard, "click show show Heavy");
}

TEST(SmallWidgets, AButtonFollowsWhatTheCameraSees) {
    Show(R"({"name": "Talk", "active": false, "components": {"UpdateButton": {}}})");
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    auto& hero = SceneObject::Create("Hero").transform();
    hero.SetPosition({0, 0, 10});
    At<UpdateButton>("Talk").FollowTrans(hero, camera);
    // The point straight ahead of the camera falls on the middle of the screen, and it does so at
    // once, without a frame in between.
    EXPECT_THAT(Vector2(At("Talk").position()), IsNear(middle));
    hero.SetPosition({0, 0, -10});
    StepFrames();
    // Behind the camera a plain projection could still land on the screen, so the button is moved
    // far outside instead.
    EXPECT_THAT(At("Talk").position(), IsNear(Vector3(5000)));
    At<UpdateButton>("Talk").StopFollowTrans();
    EXPECT_FALSE(IsShown("Talk"));

    // Held as a plain Component, so the conversions must go by the real type: a Button, but not an
    // OvButton.
    const Handle<Component> talk = At<UpdateButton>("Talk");
    EXPECT_TRUE(UIKitExtension::As<Button>(talk));
    EXPECT_FALSE(UIKitExtension::As<OvButton>(talk));
}

struct Card : DisableOutScreenUI {
    void OnShow() override { heard += "show "; }
    void OnHide() override { heard += "hide "; }
    std::string heard;
};
ORVANE_REGISTER(Card);

TEST(SmallWidgets, ACanvasIsOffWhileItsObjectIsOffTheScreen) {
    Show(R"({"name": "Card", "components": {"Card": {}}})");
    // The canvas is still on at 319 and off from 320, which is 50 beyond the screen's edge at 270.
    // The step to 900 changes nothing, so the card hears one hide and, back at 0, one show.
    for (const auto& [x, isOn] : {std::pair{319, true}, {320, false}, {900, false}, {0, true}}) {
        At("Card").SetAnchoredPosition({x, 0});
        StepFrames(2);
        EXPECT_EQ(At<Canvas>("Card").enabled(), isOn) << x;
    }
    EXPECT_EQ(At<Card>("Card").heard, "hide show ");
}

TEST(UIUtil, GreysABranchOnceTheShaderIsThere) {
    Offscreen screen;
    Show(R"({"name": "Red", "children": [{"components": {"Image": {"color": "#FF0000"}}}]})");
    const auto pixelWhen = [&](bool isGrey) {
        UIUtil::SetUIDrey(At("Red").sceneObject(), isGrey);
        StepFrames();
        return screen.Capture().at(270, 480);
    };
    // Without the shader, greying leaves the picture red. The failed attempt must not be
    // remembered, since the same call works once the shader is loaded.
    EXPECT_THAT(pixelWhen(true), IsColor("#FF0000"));

    MemoryAssets assets;
    assets.files["Grey.shader"] =
        "#pragma name UI/UIGrey\nvec4 Shade() { return vec4(.2, .2, .2, 1); }";
    const auto shader = assets.Load<Shader>("Grey.shader");
    // The test shader paints .2 in each channel, and .2 * 255 = 51 is hexadecimal 33.
    EXPECT_THAT(pixelWhen(true), IsColor("#333333"));
    EXPECT_THAT(pixelWhen(false), IsColor("#FF0000"));
}

struct RichText : testing::Test {
    RichText() {
        assets.files["star.svg"] = R"(<svg width="8" height="8" xmlns="http://www.w3.org/2000/svg">
            <rect width="8" height="8" fill="#FFCC00"/></svg>)";
        // The loader is shared by all texts and captures this, so each test's fixture puts its own
        // in place.
        LinkImageText::funLoadSprite() = [this](const std::string& name) {
            // Counts each request, including those for pictures that do not exist.
            ++loads;
            return assets.files.contains(name + ".svg") ? assets.Load<Sprite>(name + ".svg")
                                                        : nullptr;
        };
        // The pivot is off centre, so a picture placed without regard to it would miss its tag.
        // The grey image lies behind the text and shows wherever a picture is not drawn.
        Show(R"({"rect": {"sizeDelta": [540, 960]}, "components": {"Image": {"color": "#999999"}}},
            {"name": "Text", "rect": {"sizeDelta": [300, 200], "pivot": [0.2, 0.9]}, "components":
            {"LinkImageText": {"fontSize": 30}, "LinkImageTextUrl": {"url": "https://a.test"}}})");
        text = At<LinkImageText>("Text");
    }

    /// How many pixels show the star.
    long YellowPixels() {
        StepFrames();
        const auto shot = screen.Capture();
        return std::ranges::count_if(shot.pixels(), [](PackedColor pixel) {
            // The star's 255, 204, 0 passes, while the grey background fails on blue with 153.
            return pixel.r > 200 && pixel.g > 150 && pixel.b < 80;
        });
    }

    Offscreen screen;
    MemoryAssets assets;
    Handle<LinkImageText> text;
    int loads = 0;
};

TEST_F(RichText, PicturesStandWhereTheirTagsDidAndAreReused) {
    const std::string two =
        "星<quad name=star size=20 width=1 />b<quad name=star size=200% width=1 />";
    text->SetText(two);
    StepFrames();
    const auto& first = *At("Text").child(0).asRect();
    // A picture of 20 has its centre 10 right of and above the pen, so taking 10 off leads back to
    // the tag's first character.
    EXPECT_THAT(Vector2(first.localPosition()) - 10.0f, IsNear(text->layout().characters()[1].pen));
    // 200% is taken of the font size: 30 * 2 = 60.
    EXPECT_THAT(At("Text").child(1).asRect()->size(), IsNear(Vector2(60)));
    const glm::ivec2 pixel = MiddleOf(first.sceneObject());
    EXPECT_THAT(screen.Capture("rich_text_pictures").at(pixel.x, pixel.y), IsColor("#FFCC00"));

    text->SetText("none");
    // Spare pictures are switched off, not destroyed. That keeps first valid and lets the next
    // text use both again without asking the loader, so loads stays at 2.
    EXPECT_FALSE(first.GetComponent<Image>()->enabled());
    text->SetText(two);
    EXPECT_TRUE(first.GetComponent<Image>()->enabled());
    EXPECT_EQ(At("Text").childCount(), 2);
    EXPECT_EQ(loads, 2);
}

TEST_F(RichText, PicturesFollowATextChangedWhileItWasHidden) {
    const auto star = [](int size) { return Format("<quad name=star size={0} width=1 />", size); };
    const auto changeWhileHidden = [&](const std::string& shown) {
        At("Text").sceneObject().SetActive(false);
        text->SetText(shown);
        At("Text").sceneObject().SetActive(true);
        StepFrames();
        return screen.Capture();
    };
    text->SetText("a" + star(20));
    StepFrames();
    const auto& first = *At("Text").child(0).asRect();

    const auto before = star(20) + "bcd";
    auto shot = changeWhileHidden(before + star(40));
    ASSERT_EQ(At("Text").childCount(), 2);
    const auto& second = *At("Text").child(1).asRect();
    // Each character of a tag has its own place in the layout, so the second tag starts at the
    // byte length of the plain ASCII text before it. Half of its size 40 is the 20 taken off.
    EXPECT_THAT(Vector2(second.localPosition()) - 20.0f,
                IsNear(text->layout().characters()[before.size()].pen));
    for (const auto* picture : {&first, &second}) {
        const glm::ivec2 pixel = MiddleOf(picture->sceneObject());
        EXPECT_THAT(shot.at(pixel.x, pixel.y), IsColor("#FFCC00"));
    }

    // Worked out before the change, because the place where the star used to be is the one that
    // must now be free of it.
    const glm::ivec2 formerly = MiddleOf(second.sceneObject());
    shot = changeWhileHidden("no pictures at all here");
    EXPECT_FALSE(first.GetComponent<Image>()->enabled());
    EXPECT_FALSE(second.GetComponent<Image>()->enabled());
    EXPECT_THAT(shot.at(formerly.x, formerly.y), testing::Not(IsColor("#FFCC00")));
    EXPECT_EQ(loads, 2);
}

TEST_F(RichText, APictureThatIsNotThereIsNamedOnceAndLeavesItsRoomEmpty) {
    LogCapture log;
    const std::string nowhere = "<quad name=nowhere size=40 width=1 />";
    text->SetText("a" + nowhere + "b");
    StepFrames();
    const auto& room = *At("Text").child(0).asRect();
    const auto characters = text->layout().characters();
    // The entry after the whole tag is the b, and it stands 40 further on: the missing picture
    // still takes up its width.
    EXPECT_NEAR(characters[1 + nowhere.size()].pen.x - characters[1].pen.x, 40, 0.01);
    const glm::ivec2 pixel = MiddleOf(room.sceneObject());
    // The background shows through, so the empty room is not filled with a plain white image.
    EXPECT_THAT(screen.Capture("rich_text_nowhere").at(pixel.x, pixel.y), IsColor("#999999"));

    // Named once however often it is asked for, while a picture that is there still shows.
    text->SetText(nowhere + "<quad name=star size=20 width=1 />" + nowhere);
    StepFrames();
    const auto shot = screen.Capture();
    // The first child now serves the first missing tag and stays off, while the star between the
    // two gets the second child.
    EXPECT_FALSE(room.GetComponent<Image>()->enabled());
    const glm::ivec2 star = MiddleOf(At("Text").child(1).sceneObject());
    EXPECT_THAT(shot.at(star.x, star.y), IsColor("#FFCC00"));
    EXPECT_THAT(log.lines(), testing::Contains(HasSubstr("nowhere")).Times(1));

    // One first asked for while the log is off is named once it is on.
    Core::LogUtil::Close();
    text->SetText("<quad name=elsewhere size=20 width=1 />");
    Core::LogUtil::Open();
    text->SetText("b<quad name=elsewhere size=20 width=1 />");
    text->SetText("<quad name=elsewhere size=20 width=1 />");
    EXPECT_THAT(log.lines(), testing::Contains(HasSubstr("elsewhere")).Times(1));
}

TEST_F(RichText, APictureOnALineThatIsLeftOutIsNotDrawn) {
    text->SetTruncates(true);
    // Seven breaks put the star on the eighth line. At font size 30 that is beyond a height of 200
    // but within 400.
    text->SetText("a\n\n\n\n\n\n\n<quad name=star size=20 width=1 />");
    EXPECT_EQ(YellowPixels(), 0);
    // Only the size changes, not the text, so the pictures have to follow a new layout as well.
    text->rectTransform().SetSizeDelta({300, 400});
    // The star covers 20 * 20 = 400 pixels.
    EXPECT_EQ(YellowPixels(), 400);
    text->rectTransform().SetSizeDelta({300, 200});
    EXPECT_EQ(YellowPixels(), 0);
}

TEST_F(RichText, ASpriteLoaderMayChangeTheTextThatAsksForIt) {
    const std::string star = "<quad name=star size=20 width=1 />";
    // As one that keeps the texts in step with what it has loaded may.
    LinkImageText::funLoadSprite() = [this, star](const std::string& name) {
        // The text is replaced while the outer SetText is still collecting its pictures. The inner
        // text must win: one star is drawn, and the two that the outer text still had to place do
        // not appear.
        if (name == "first") text->SetText("b" + star);
        return name == "star" ? assets.Load<Sprite>("star.svg") : nullptr;
    };
    text->SetText("a<quad name=first size=20 width=1 />" + star + star);
    EXPECT_EQ(YellowPixels(), 400);
    EXPECT_EQ(std::ranges::count_if(text->GetComponentsInChildren<Image>(),
                                    [](const Image* image) { return image->enabled(); }),
              1);
}

TEST_F(RichText, EveryClickOpensTheAddressAndOneOnALinkNamesIt) {
    text->SetText("请读 all of <a href=rules>the many house rules</a> first");
    StepFrames();
    screen.Capture("rich_text_link");
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    const auto link = text->hrefInfos()[0];
    // The link is too long for its line in a width of 300 and wraps, so it has one box per line;
    // the tap below uses the second.
    ASSERT_EQ(link.boxes.size(), 2u);
    // startIndex counts quads, so it must stay right after characters that take several bytes.
    EXPECT_THAT(text->quads()[link.startIndex].color, IsColor("#0000FF"));

    std::string heard;
    Application::host().openUrl = [&](const std::string& url) { heard += url + " "; };
    text->onHrefClick.Add([&](const std::string& name) { heard += name + " "; });
    // Canvas units are pixels here, so a world position serves directly as a point to tap.
    const auto onScreen = [&](Vector2 point) { return At("Text").LocalToWorld({point, 0}); };
    Tap(onScreen(link.boxes[1].center()));
    Tap(onScreen(text->layout().characters()[0].pen + 5.0f));
    // A tap on the link opens the address first and then names the link; a tap on the first
    // character only opens the address.
    EXPECT_EQ(heard, "https://a.test rules https://a.test ");
}

}  // namespace
}  // namespace Orvane::UIKit
