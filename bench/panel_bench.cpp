/*
 * Times how long a panel of 100 buttons takes to open and close. Both benchmarks load the same
 * generated prefab and then call OpenAndClose, which steps frames until the panel reports itself
 * open, closes it and steps once more. The close mode makes the difference: Destroy has the panel
 * built anew for the next opening, Hide keeps it for reuse.
 */
#include "orvane/ui/panels/ui_mgr.h"

#include "harness.h"
#include "support/frames.h"
#include "support/test_content.h"

namespace Game::UI {

using namespace Orvane::UIKit;

// Empty on purpose, so that the framework's own work is what gets timed. The prefab "Busy" is
// matched to these four classes by the start of their names.
struct BusyPanel : Panel {
    using Panel::Panel;
};
struct BusyPanelModel : PanelModel {};
struct BusyPanelCtrl : PanelCtrl {};
struct BusyPanelView : PanelView {};
ORVANE_REGISTER(BusyPanel, std::string);
ORVANE_REGISTER(BusyPanelModel);
ORVANE_REGISTER(BusyPanelCtrl);
ORVANE_REGISTER(BusyPanelView);

}  // namespace Game::UI

namespace Orvane::Bench {
namespace {

using namespace UIKit;

/// A panel of 100 buttons with a label each.
void AddBusyPanel(Testing::TestContent& content) {
    std::string widgets;
    for (int i = 0; i < 100; ++i) {
        // Doubled braces come out of Format as single ones. The buttons form a grid of ten
        // columns, 105 apart: number 37 is in column 7 and row 3, at 7 * 105 - 470 = 265 and 3 *
        // 105 - 470 = -155.
        widgets += Format(
            R"({0}{{"rect": {{"anchoredPosition": [{1}, {2}]}}, "components": {{"Image": {{}}, "Button": {{}}}},
            "children": [{{"components": {{"Text": {{"text": "Item {3}"}}}}}}]}})",
            i == 0 ? "" : ",", i % 10 * 105 - 470, i / 10 * 105 - 470, i);
    }
    content.Add(
        "Busy.prefab",
        R"({"rect": {}, "components": {"PanelViewComponent": {}, "PanelParams": {}}, "children": [)" +
            widgets + "]}");
    content.AddFramework().Start();
}

void OpenAndClose(UICloseMode mode) {
    bool isOpen = false;
    UIManager::Instance()->OpenUI("Busy", [&](IPanel&) { isOpen = true; });
    // The callback writes to a local variable, so this function must not return before it has run.
    do Testing::StepFrames();
    while (!isOpen);
    UIManager::Instance()->CloseUI("Busy", mode);
    Testing::StepFrames();
}

void Cycle() {
    OpenAndClose(UICloseMode::Destroy);
}

ORVANE_BENCH("panel/reopen") {
    Testing::TestContent content;
    AddBusyPanel(content);
    const auto making = Measure(Cycle);
    return {Measure([] { OpenAndClose(UICloseMode::Hide); }), making, 0.25};
}

ORVANE_BENCH("panel/cycle") {
    Testing::TestContent content;
    AddBusyPanel(content);
    // Taken before the long run, so that the goal of 1.2 compares late cycles with early ones. It
    // also warms up the allocator before the memory is first read.
    const auto first = Measure(Cycle);
    const auto memoryBefore = ResidentMemory();
    for (int i = 0; i < 10'000; ++i) Cycle();
    // Converted before the subtraction, so that memory which shrank gives a negative growth. At 8
    // bytes a cycle, 10,000 cycles leak 80,000 bytes, about 78 KiB, which is over the limit of 64.
    const auto growth =
        (static_cast<double>(ResidentMemory()) - static_cast<double>(memoryBefore)) / 1024;
    // Less than a few pages is the allocator settling; a leak of 8 bytes a cycle would show.
    return {Measure(Cycle), first, 1.2, false, Format("memory grew by {0} KiB", growth),
            growth <= 64};
}

}  // namespace
}  // namespace Orvane::Bench
