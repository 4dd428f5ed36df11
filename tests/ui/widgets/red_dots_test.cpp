/*
 * Registers three dot classes and drives them through scenes built from JSON, checking which red
 * pictures show. A scene picks its class by name; RedDotTree::UpdateRedDot then settles that key's
 * dots and climbs to the parent keys. The tests set the static MailDot::unread first and refresh
 * afterwards, since a plain counter tells the tree nothing by itself.
 */
#include <functional>

#include "orvane/ui/red_dots/red_dot.h"

#include "stage.h"
#include "support/test_content.h"

namespace Game {

using namespace Orvane::UIKit;

struct MailDot : RedDotObj {
    bool baseCondition() const override { return true; }
    bool IsRed() override { return unread > 0; }
    void OnClick(IRedDotItem& item) override {
        // The count drops before the callback runs, because the callback may destroy item; nothing
        // touches item after it.
        --unread;
        if (onClick) onClick(item);
    }

    // MenuDot inherits this same counter, so both keys are red at the same time. It keeps its
    // value from one test to the next.
    static inline int unread = 0;
    /// What else the game does on a click.
    static inline std::function<void(IRedDotItem&)> onClick;
};
struct MenuDot : MailDot {};
struct LockedDot : RedDotObj {
    // Red at any time, but baseCondition stays as inherited, and the last test expects that to
    // keep the dot hidden.
    bool IsRed() override { return true; }
};
ORVANE_REGISTER(MailDot);
ORVANE_REGISTER(MenuDot);
ORVANE_REGISTER(LockedDot);

}  // namespace Game

namespace Orvane::UIKit {
namespace {

using namespace Testing;
using Game::MailDot;

struct RedDots : testing::Test {
    RedDots() { content.Start(); }

    /// The last one shown lies on top.
    static std::string Dot(std::string name, std::string className, std::string parents = {}) {
        // parents is pasted into the array as it stands, so the caller supplies quotes and commas;
        // the default gives an empty array. Doubled braces print as single ones.
        return Format(R"({{"name": "{0}", "components": {{"Image": {{}}, "Button": {{}},
            "RedDotItem": {{"className": "{1}", "parent": [{2}], "redImage": "./Dot"}}}},
            "children": [{{"name": "Dot", "components": {{"Image": {{}}}}}}]}})",
                      name, className, parents);
    }

    TestContent content;
};

TEST_F(RedDots, ClimbToTheirParentsAndTakeClicksOnlyWhileShown) {
    Show(Dot("Menu", "MenuDot") + "," + Dot("Mail", "MailDot", R"("Nobody", "MenuDot")"));
    EXPECT_FALSE(IsShown("Menu/Dot"));
    MailDot::unread = 1;
    RedDotTree::UpdateRedDot("MailDot");
    EXPECT_TRUE(IsShown("Mail/Dot") && IsShown("Menu/Dot"));
    // Mail lies on top, so the first tap takes unread from 1 to 0 and hides both dots. Were the
    // second still taken as a click, the count would end at -1.
    Tap(middle);
    Tap(middle);
    EXPECT_EQ(MailDot::unread, 0);
    EXPECT_FALSE(IsShown("Mail/Dot") || IsShown("Menu/Dot"));
}

TEST_F(RedDots, ADestroyedDotLeavesTheOthersOfItsKey) {
    Show(Dot("A", "MailDot") + "," + Dot("B", "MailDot"));
    DestroyImmediately(At("A").sceneObject());
    MailDot::unread = 1;
    RedDotTree::UpdateRedDot("MailDot");
    EXPECT_TRUE(IsShown("B/Dot"));
    EXPECT_EQ(RedDotTree::GetObj("MailDot")->size(), 1u);
    RedDotTree::RemoveObj("MailDot");
    EXPECT_EQ(RedDotTree::GetObj("MailDot"), nullptr);
}

TEST_F(RedDots, ACycleOfParentsIsLogged) {
    Show(Dot("Menu", "MenuDot", R"("MailDot")") + "," + Dot("Mail", "MailDot", R"("MenuDot")"));
    // The climb goes from MailDot to MenuDot and would then meet MailDot again; it has to stop
    // there with exactly one error.
    LogCapture log;
    MailDot::unread = 1;
    RedDotTree::UpdateRedDot("MailDot");
    EXPECT_TRUE(IsShown("Menu/Dot"));
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("MailDot is among")));
}

TEST_F(RedDots, AClickMayDestroyOrRefreshTheDotsAndTheOthersStillFollow) {
    const std::vector<std::pair<const char*, std::function<void(IRedDotItem&)>>> acts = {
        {"destroys its dot", [](IRedDotItem& item) { DestroyImmediately(&item.go()); }},
        {"destroys the parent",
         [](IRedDotItem&) { DestroyImmediately(SceneObject::Find("Menu")); }},
        {"refreshes its key", [](IRedDotItem&) { RedDotTree::UpdateRedDot("MailDot"); }},
        {"removes its key", [](IRedDotItem&) { RedDotTree::RemoveObj("MailDot"); }},
    };
    for (const auto& [name, act] : acts) {
        Show(Dot("Menu", "MenuDot") + "," + Dot("Mail", "MailDot", R"("MenuDot")"));
        // Taken before the tap, since the act may destroy Menu and with it this way to the canvas.
        const Handle stage = &At("Menu").parent()->sceneObject();
        const LogCapture log;
        MailDot::unread = 2;
        MailDot::onClick = act;
        RedDotTree::UpdateRedDot("MailDot");
        Tap(middle);
        // The callback is static and would otherwise act on the next round's clicks too.
        MailDot::onClick = nullptr;
        EXPECT_THAT(log.errors(), testing::IsEmpty()) << name;
        EXPECT_EQ(MailDot::unread, 1) << name;
        // One click leaves unread at 1, so a parent that survived the act must still be red.
        if (SceneObject::Find("Menu")) EXPECT_TRUE(IsShown("Menu/Dot")) << name;
        DestroyImmediately(stage);
    }
}

TEST_F(RedDots, OneWithoutItsPictureIsNamedOnceAndTheOthersOfItsKeyStillFollow) {
    // Opened before Show, so an error logged while the scene starts is counted along with those of
    // the two refreshes.
    LogCapture log;
    Show(R"({"name": "Bare", "components": {"Image": {}, "Button": {}, "RedDotItem": {
        "className": "MailDot", "parent": ["MenuDot"]}}},)" +
         Dot("Menu", "MenuDot") + "," + Dot("Mail", "MailDot"));
    MailDot::unread = 1;
    for (int round = 0; round < 2; ++round) EXPECT_NO_THROW(RedDotTree::UpdateRedDot("MailDot"));
    EXPECT_TRUE(IsShown("Mail/Dot") && IsShown("Menu/Dot"));
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("Bare has no redImage")));
}

TEST_F(RedDots, StayHiddenWithoutABaseConditionOrAClass) {
    Show(Dot("A", "LockedDot") + "," + Dot("B", "UnknownDot"));
    LogCapture log;
    Tap(middle);
    EXPECT_FALSE(IsShown("A/Dot") || IsShown("B/Dot"));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane::UIKit
