/*
 * Drives controls the way a user does, by injecting touches, mouse, keys and text, and checks the
 * values, events and positions that follow. Show builds a canvas from JSON and steps a frame, and
 * At fetches a component of it by path. Input is mostly injected first and takes effect in the
 * frame stepped after it. Positions given as numbers are screen pixels, and most widgets have the
 * default size of 100 by 100.
 */
#include <gmock/gmock.h>

#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/controls/input_field.h"
#include "orvane/engine/controls/scroll_rect.h"
#include "orvane/engine/controls/toggle.h"
#include "orvane/engine/layout/layout_group.h"

#include "support/frames.h"
#include "support/memory_assets.h"
#include "support/pointing.h"

namespace Orvane {
namespace {

using namespace Testing;
namespace Inject = Input::Inject;

/// On a canvas whose units are pixels, with its middle at (270, 480).
void Show(const std::string& children) {
    // The assets last only for this statement, while the objects stay in the scene, where At finds
    // them by name.
    MemoryAssets().Instantiate(
        R"({"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "CanvasRaycaster": {},
        "CanvasGroup": {}}, "children": [)" +
        children + "]}");
    StepFrames();
}

template <class T>
T& At(std::string_view path) {
    // The path starts below the canvas, and "." is the canvas itself. It must lead to an object
    // that has a T, since neither pointer is checked.
    return *SceneObject::Find("Canvas")->transform().Find(path)->GetComponent<T>();
}

// Writes down each pointer event as its name and the pointer's id, so that a single string shows
// both what came and in which order.
struct Witness : Component, IPressTarget, IClickTarget, IHoverTarget, IDragTarget {
    void OnPointerEnter(const PointerEventData& p) override { Note("enter", p); }
    void OnPointerExit(const PointerEventData& p) override { Note("exit", p); }
    void OnPointerDown(const PointerEventData& p) override { Note("down", p); }
    void OnPointerUp(const PointerEventData& p) override { Note("up", p); }
    void OnPointerClick(const PointerEventData& p) override { Note("click", p); }
    void OnBeginDrag(const PointerEventData& p) override { Note("begin", p); }
    void OnEndDrag(const PointerEventData& p) override { Note("end", p); }
    void Note(const char* what, const PointerEventData& p) {
        heard += Format("{0}{1} ", what, p.pointerId);
    }

    std::string heard;
};
// Lets the JSON templates name this component.
ORVANE_REGISTER(Witness);

TEST(Pointers, FollowEachFingerOnItsOwnAndReachTheTargetAbove) {
    // Only the child has an image to be hit, yet the events must arrive at the Witness on its
    // parent.
    Show(
        R"({"name": "Pad", "components": {"Witness": {}}, "children": [{"name": "Face", "components": {"Image": {}}}]})");
    Inject::TouchDown(1, {270, 480});
    Inject::TouchDown(2, {280, 480});
    StepFrames();
    // Finger 1 leaves the pad, which ends at 320, and so begins a drag and gets no click. Finger 2
    // strays by just 3 pixels and still clicks.
    Inject::TouchMove(1, {500, 480});
    Inject::TouchUp(2, {283, 480});
    StepFrames();
    Inject::TouchUp(1, {500, 480});
    StepFrames();
    EXPECT_EQ(At<Witness>("Pad").heard,
              "enter1 down1 enter2 down2 exit1 begin1 up2 click2 exit2 up1 end1 ");
}

TEST(Button, IsClickedOnlyWhenNothingStandsInTheWay) {
    Show(R"({"name": "Ok", "components": {"Image": {}, "Button": {}}},
            {"name": "Cover", "active": false, "components": {"Image": {"color": "#0000"}}},
            {"name": "Events", "components": {"PointerSwitch": {}}})");
    auto& button = At<Button>("Ok");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    // Each one puts its obstacle in the way when given true and takes it away when given false.
    // The cover is fully transparent and must block all the same.
    const Action<bool> obstacles[] = {
        [&](bool isIn) { button.SetInteractable(!isIn); },
        [&](bool isIn) { At<CanvasGroup>(".").interactable = !isIn; },
        [&](bool isIn) { At<Transform>("Cover").sceneObject().SetActive(isIn); },
        [&](bool isIn) { At<Transform>("Events").sceneObject().SetActive(!isIn); },
    };
    // A tap behind the obstacle must leave the count alone and the tap after it must add one,
    // which also proves that the obstacle was the cause. Four obstacles make 4 clicks.
    for (int expected = 0; const auto& obstacle : obstacles) {
        obstacle(true);
        Tap("Ok");
        EXPECT_EQ(clicks, expected);
        obstacle(false);
        Tap("Ok");
        EXPECT_EQ(clicks, ++expected);
    }
    // Pressed on the button but let go far away from it, which is no click.
    Drag(MiddleOf("Ok"), {0, 0});
    EXPECT_EQ(clicks, 4);
}

TEST(Toggle, AGroupKeepsExactlyOneOn) {
    Show(
        R"({"name": "Tabs", "components": {"ToggleGroup": {}, "HorizontalLayoutGroup": {}}, "children": [
        {"name": "A", "components": {"Image": {}, "Toggle": {"isOn": true, "group": "..", "checkmark": "./Mark"}},
         "children": [{"name": "Mark"}]},
        {"name": "B", "components": {"Image": {}, "Toggle": {"group": ".."}}}]})");
    Tap("B");
    // The second tap hits the toggle that is already on, and the group must not let it go off.
    Tap("B");
    EXPECT_FALSE(At<Toggle>("Tabs/A").isOn());
    EXPECT_TRUE(At<Toggle>("Tabs/B").isOn());
    // The checkmark of the toggle now off is inactive, and this search passes over inactive
    // objects.
    EXPECT_FALSE(SceneObject::Find("Mark"));
}

TEST(Toggle, AGroupKeepsOneOnWhateverTheOneSwitchedOffAsksMeanwhile) {
    // The one that is asked for ends up on, alone, and is told so once.
    for (const std::string asks : {"A", "B", "C"}) {
        Show(R"({"name": "Tabs", "components": {"ToggleGroup": {}}, "children": [
            {"name": "A", "components": {"Image": {}, "Toggle": {"isOn": true, "group": ".."}}},
            {"name": "B", "components": {"Image": {}, "Toggle": {"group": ".."}}},
            {"name": "C", "components": {"Image": {}, "Toggle": {"group": ".."}}}]})");
        std::string heard;
        for (const auto* name : {"A", "B", "C"}) {
            At<Toggle>(Format("Tabs/{0}", name)).onValueChanged.Add([&, name](bool isOn) {
                heard += Format("{0}{1} ", name, isOn ? "+" : "-");
            });
        }
        // Added after the listener that writes to heard, so "A-" is written before the request is
        // made. Switching B on turns A off, and A's listener then asks for one of the three while
        // that switch is still under way.
        At<Toggle>("Tabs/A").onValueChanged.Add([&, asks](bool isOn) {
            if (!isOn) At<Toggle>(Format("Tabs/{0}", asks)).SetIsOn(true);
        });

        At<Toggle>("Tabs/B").SetIsOn(true);
        for (const auto* name : {"A", "B", "C"}) {
            EXPECT_EQ(At<Toggle>(Format("Tabs/{0}", name)).isOn(), name == asks)
                << asks << " asked; " << name << "; heard " << heard;
        }
        // If C is asked for, the result is "A- C+ ": B, which began the change, never hears that
        // it was on.
        EXPECT_EQ(heard, Format("A- {0}+ ", asks));
        // At looks the canvas up by its name, so the old one must be gone before the next round
        // shows another.
        DestroyImmediately(SceneObject::Find("Canvas"));
    }
}

TEST(Slider, FollowsThePointerWithinItsRange) {
    Show(
        R"({"name": "Volume", "components": {"Image": {}, "Slider": {"maxValue": 10, "fill": "./Fill"}},
             "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 10]}}]})");
    // The slider spans 220 to 320, so 245 is a quarter of the way: 2.5 of 10, and a fill 25 wide.
    // Dragging on to 539 stops at the maximum.
    Tap({245, 480});
    EXPECT_FLOAT_EQ(At<Slider>("Volume").value(), 2.5f);
    EXPECT_FLOAT_EQ(At<RectTransform>("Volume/Fill").size().x, 25);
    Drag({245, 480}, {539, 0});
    EXPECT_EQ(At<Slider>("Volume").value(), 10);
}

TEST(ScrollRect, DragsGlidesSpringsBackAndKeepsItsBarInStep) {
    Show(R"({"name": "List", "rect": {"sizeDelta": [200, 400]},
             "components": {"Image": {}, "ScrollRect": {"content": "./Content", "horizontal": false, "verticalScrollbar": "Bar"}},
             "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [200, 2400]},
                           "components": {"Image": {}, "Button": {}}}]},
            {"name": "Bar", "rect": {"anchoredPosition": [200, 0], "sizeDelta": [20, 400]}, "components": {"Image": {}, "Scrollbar": {"axis": "Vertical"}}})");
    const auto& content = At<RectTransform>("List/Content");
    // The content is itself a button, so a press that turns into scrolling must not click it.
    At<Button>("List/Content").onClick.Add([] { ADD_FAILURE() << "A drag is no click"; });
    EXPECT_EQ(At<Scrollbar>("Bar").value(), 1);

    Drag({270, 400}, {290, 520}, 6);
    const float letGoAt = content.anchoredPosition().y;
    // The pointer travels 120 up, and the content may lag behind by what it takes to recognise a
    // drag. The 20 sideways must have no effect.
    EXPECT_NEAR(letGoAt, 100, 20);
    StepFrames(300);
    EXPECT_GT(content.anchoredPosition().y, letGoAt + 100);
    EXPECT_EQ(content.anchoredPosition().x, 0);
    EXPECT_EQ(At<ScrollRect>("List").velocity(), Vector2(0));
    // The content is 2400 high in a view of 400, which leaves 2000 to scroll. The bar reads 1 at
    // the top and 0 at the bottom.
    EXPECT_NEAR(At<Scrollbar>("Bar").value(), 1 - content.anchoredPosition().y / 2000, 1e-4);

    // One pixel above the lower end of the bar, which spans 280 to 680. This brings the content
    // exactly to its end.
    Tap({470, 281});
    EXPECT_EQ(content.anchoredPosition().y, 2000);
    Drag({270, 400}, {270, 600});
    // While held, the content can be pulled beyond its end at 2000; once let go, it springs back
    // to exactly there.
    EXPECT_GT(content.anchoredPosition().y, 2010);
    StepFrames(120);
    EXPECT_EQ(content.anchoredPosition().y, 2000);

    Inject::MouseMove({270, 480});
    Inject::Wheel({0, 2});
    StepFrames();
    // Two steps of the wheel move the content back by 80.
    EXPECT_EQ(content.anchoredPosition().y, 1920);
}

TEST(InputField, EditsWholeCharactersWhileItHasTheFocus) {
    Show(
        R"({"name": "Name", "components": {"Image": {}, "InputField": {"label": "./Label", "characterLimit": 6}},
             "children": [{"name": "Label", "components": {"Text": {"fontSize": 40}}}]})");
    auto& field = At<InputField>("Name");
    std::string ended;
    field.onEndEdit.Add([&](const std::string& text) { ended = text; });
    // Nothing has the focus yet, so this text must not turn up in the field.
    Inject::Text("lost");
    StepFrames();

    Tap("Name");
    // Seven code points against a limit of 6, so the last b is dropped. The keys then remove 小
    // from behind the first character, and 大 takes its place.
    Inject::Text("小明<b>ab");
    for (const auto key : {Key::Home, Key::Right, Key::Backspace}) Inject::KeyDown(key);
    Inject::Text("大");
    StepFrames(3);
    EXPECT_EQ(field.text(), "大明<b>a");
    // The field keeps the whole text, while its label holds only the part that it shows.
    EXPECT_EQ(field.label->text(), "大明");

    // A tap outside the field ends the edit, reports the final text and stops asking for text
    // input.
    Tap({5, 5});
    EXPECT_EQ(ended, "大明<b>a");
    EXPECT_FALSE(Input::isTextWanted());
}

TEST(InputField, DeletesAndStepsOverWhatReadsAsOneCharacter) {
    Show(R"({"name": "Name", "components": {"Image": {}, "InputField": {"label": "./Label"}},
             "children": [{"name": "Label", "components": {"Text": {"fontSize": 30}}}]})");
    auto& field = At<InputField>("Name");
    Tap("Name");
    // Needs the field to have the focus already. The keys are all injected before one frame and
    // must act one after another in it.
    const auto edited = [&](std::string_view text, std::initializer_list<Key> keys) {
        field.SetText(text);
        for (const auto key : keys) Inject::KeyDown(key);
        StepFrames();
        return field.text();
    };
    // The text, and what remains after a backspace at its end and after a delete behind its "a".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a😀", "a", "a"},       {"ae\u0301", "a", "a"},
        {"a❤\uFE0F", "a", "a"},  {"a👨\u200D👩\u200D👧", "a", "a"},
        {"a🇨🇳🇺🇸", "a🇨🇳", "a🇺🇸"}, {"a", "", "a"},
    };
    for (const auto& [text, backspaced, deleted] : cases) {
        EXPECT_EQ(edited(text, {Key::End, Key::Backspace}), backspaced) << text;
        EXPECT_EQ(edited(text, {Key::Home, Key::Right, Key::Delete}), deleted) << text;
    }
    // End and two steps left reach the start, because the accented letter is one step. One step
    // right stands behind its accent, and the backspace removes both code points.
    EXPECT_EQ(edited("e\u0301b", {Key::End, Key::Left, Key::Left, Key::Right, Key::Backspace}),
              "b");

    // A tap on the right half of the accented letter puts the caret behind its accent.
    field.SetText("e\u0301b");
    StepFrames();
    const auto& letter = field.label->layout().characters()[0];
    const auto& labelRect = field.label->rectTransform();
    // Turns a place in the label's own coordinates into an offset from its middle, as one unit is
    // one pixel here. 0.75 of the advance is well inside the right half.
    Tap(MiddleOf(labelRect.sceneObject()) +
        Vector2(letter.pen.x + letter.advance * 0.75f - labelRect.rect().center().x, 0));
    Inject::Text("x");
    StepFrames();
    EXPECT_EQ(field.text(), "e\u0301xb");

    // A text too long for the field shows whole flags at either edge, though three of their
    // halves would fit.
    std::string flags;
    for (int i = 0; i < 40; ++i) flags += "🇨🇳";
    for (const auto keys : {std::initializer_list<Key>{Key::End}, {Key::Home}}) {
        // Scrolling changes what the label shows and never the text of the field.
        EXPECT_EQ(edited(flags, keys), flags);
        const auto shown = field.label->text();
        EXPECT_FALSE(shown.empty());
        // A flag is two code points of 4 bytes each, so any remainder means that a flag was cut in
        // half.
        EXPECT_EQ(shown.size() % 8, 0u) << shown.size();
    }
}

TEST(InputField, KeepsACharacterOfSeveralWholeOrLeavesItOutAtItsLimit) {
    Show(
        R"({"name": "Name", "components": {"Image": {}, "InputField": {"label": "./Label", "characterLimit": 4}},
             "children": [{"name": "Label", "components": {"Text": {"fontSize": 30}}}]})");
    auto& field = At<InputField>("Name");
    Tap("Name");
    // What typing gives after "ab", with room left for two code points.
    const std::pair<const char*, const char*> cases[] = {
        {"🇨🇳", "ab🇨🇳"},     {"🇨🇳🇺🇸", "ab🇨🇳"},        {"👨\u200D👩\u200D👧", "ab"},
        {"👍🏽", "ab👍🏽"}, {"xe\u0301", "abx"},     {"1\uFE0F\u20E3", "ab"},
        {"कि", "abकि"},     {"c\u0301\u0301", "ab"}, {"cde", "abcd"},
    };
    for (const auto& [typed, kept] : cases) {
        field.SetText("ab");
        Inject::KeyDown(Key::End);
        Inject::Text(typed);
        StepFrames();
        EXPECT_EQ(field.text(), kept) << typed;
    }
    // Also in the middle, and from code.
    field.SetText("ab");
    Inject::KeyDown(Key::Home);
    Inject::Text("x👍🏽");
    StepFrames();
    // The x leaves room for one code point and the emoji needs two, so it is left out and the text
    // behind the caret stays.
    EXPECT_EQ(field.text(), "xab");
    field.SetText("a🇨🇳🇨🇳");
    // Two flags would make five code points. The second is dropped whole, although one place is
    // still free.
    EXPECT_EQ(field.text(), "a🇨🇳");
}

TEST(InputField, ShowsWhatFitsAgainOnceItsWidthChanges) {
    Show(R"({"name": "Name", "components": {"Image": {}, "InputField": {"label": "./Label"}},
             "children": [{"name": "Label", "rect": {"sizeDelta": [120, 40]},
                           "components": {"Text": {"fontSize": 30}}}]})");
    auto& field = At<InputField>("Name");
    auto& label = *field.label;
    const std::string text = "a name that is far too long for the field";
    field.SetText(text);
    StepFrames();
    // The text has to be cut short at first, or the checks below would pass without any change.
    ASSERT_NE(label.text(), text);
    // As when the screen turns, or a layout gives the field more room.
    label.rectTransform().SetSizeDelta({1000, 40});
    // Nothing is called on the field itself, so the new width alone must make it fill its label
    // again.
    StepFrames();
    EXPECT_EQ(label.text(), text);
    label.rectTransform().SetSizeDelta({120, 40});
    StepFrames();
    EXPECT_NE(label.text(), text);
    EXPECT_LE(label.layout().size().x, 120);
}

TEST(LayoutGroup, NestedGroupsSettleInOneFrameAndFollowTheirChildren) {
    Show(
        R"({"name": "Column", "components": {"VerticalLayoutGroup": {"spacing": 10, "padding": {"top": 5}, "fitsHeight": true}},
             "children": [
        {"name": "Grid", "components": {"GridLayoutGroup": {"cellSize": [40, 30], "spacing": [5, 5], "fitsHeight": true}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
        {"name": "Footer"}]})");
    // Two cells and their gap take 85 of the grid's 100, so C begins the second row. Its middle is
    // at 40 / 2 = 20 across and 30 + 5 + 15 = 50 down.
    EXPECT_EQ(At<RectTransform>("Column/Grid/C").anchoredPosition(), Vector2(20, -50));
    // The padding, the grid's two rows with their gap (30 + 5 + 30), the spacing and the footer.
    EXPECT_EQ(At<RectTransform>("Column").size().y, 5 + 65 + 10 + 100);

    SceneObject::Find("A")->SetActive(false);
    StepFrames();
    // Without A, C moves up beside B, with its middle at 40 + 5 + 20 = 65. The grid is now 30
    // high, so the footer begins at 5 + 30 + 10 = 45.
    EXPECT_EQ(At<RectTransform>("Column/Grid/C").anchoredPosition(), Vector2(65, -15));
    EXPECT_EQ(At<RectTransform>("Column/Footer").offsetMax().y, -45);
}

TEST(LayoutGroup, AGridOfAHugeCountOrWidthStillPlacesEachCell) {
    Show(
        R"({"name": "Rows", "components": {"GridLayoutGroup": {"cellSize": [40, 30],
             "constraint": "FixedRowCount", "constraintCount": 2147483647}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
        {"name": "Wide", "rect": {"sizeDelta": [1e30, 100]},
         "components": {"GridLayoutGroup": {"cellSize": [40, 30]}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // With more rows allowed than there are children, all three stand in one column, and the
    // middle of C is 30 + 30 + 15 = 75 down.
    EXPECT_EQ(At<RectTransform>("Rows/C").anchoredPosition(), Vector2(20, -75));
    // The width has room for more columns than an int can count, yet C is simply the third in its
    // row: 40 + 40 + 20.
    EXPECT_EQ(At<RectTransform>("Wide/C").anchoredPosition().x, 100);
}

TEST(ScrollRect, RefusesAPositionThatWouldLoseItsContentForGood) {
    Show(R"({"name": "List", "rect": {"sizeDelta": [200, 400]},
             "components": {"Image": {}, "ScrollRect": {"content": "./Content", "horizontal": false, "verticalScrollbar": "Bar"}},
             "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [200, 2400]}}]},
            {"name": "Bar", "rect": {"anchoredPosition": [200, 0], "sizeDelta": [20, 400]},
             "children": [{"name": "Handle", "rect": {}}], "components": {"Scrollbar": {"axis": "Vertical", "handle": "./Handle"}}})");
    auto& list = At<ScrollRect>("List");
    const auto& content = At<RectTransform>("List/Content");
    for (const Vector2& position :
         {Vector2(0, NAN), Vector2(NAN, 0), Vector2(0, INFINITY), Vector2(0, -INFINITY)}) {
        // The throw alone is not enough. The good position set afterwards must work as if nothing
        // had happened, and half of the 2000 to scroll is 1000.
        EXPECT_THROW(list.SetNormalizedPosition(position), ArgumentError) << position.y;
        StepFrames();
        list.SetNormalizedPosition({0, 0.5f});
        StepFrames();
        EXPECT_EQ(content.anchoredPosition().y, 1000) << position.y;
    }
    EXPECT_THROW(At<Scrollbar>("Bar").SetSize(NAN), ArgumentError);
    // The refused size must not have reached the handle's anchors.
    EXPECT_TRUE(std::isfinite(At<RectTransform>("Bar/Handle").anchorMax().y));
}

}  // namespace
}  // namespace Orvane
