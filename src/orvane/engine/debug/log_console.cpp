#include "orvane/engine/debug/log_console.h"

#include <iterator>
#include <vector>

#include "orvane/base/text/utf8.h"
#include "orvane/engine/assets/app_resources.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/debug/immediate.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/templates/object_template.h"

namespace Orvane {
namespace {

constexpr std::size_t longestLine = 600;

constexpr std::string_view sheetTemplate = R"({
  "name": "Sheet", "rect": {},
  "components": {"Canvas": {"sortingOrder": 31000}, "CanvasRaycaster": {},
                 "CanvasScaler": {"referenceSize": [720, 1280]}},
  "children": [{
    "name": "View", "active": false,
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.6], "sizeDelta": [0, 0]},
    "components": {"Image": {"color": "#101010E8"}, "RectClip": {},
                   "ScrollRect": {"content": "./Lines", "horizontal": false}},
    "children": [{
      "name": "Lines",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-24, 0]},
      "components": {"VerticalLayoutGroup": {"spacing": 6, "fitsHeight": true}}}]}]
})";

Color ColorOf(LogLevel level) {
    if (level == LogLevel::Error) return {1, 0.45f, 0.4f, 1};
    return level == LogLevel::Warning ? Color{1, 0.85f, 0.3f, 1} : Color::white();
}

}  // namespace

ORVANE_REGISTER(LogConsole);

void LogConsole::OnCreated() {
    const auto sheet =
        ObjectTemplate::Decode({"LogConsole", sheetTemplate, AppResources::source()});
    sheet_ = sheet->Instantiate(&transform()).GetComponentInChildren<ScrollRect>(true);
    sink_.emplace([this](LogLevel level, std::string_view text) { Hear(level, text); });
}

int LogConsole::maxLines() const {
    std::scoped_lock lock(mutex_);
    return maxLines_;
}

void LogConsole::SetMaxLines(int maxLines) {
    std::scoped_lock lock(mutex_);
    maxLines_ = std::max(maxLines, 0);
}

void LogConsole::OnFrame() {
    auto& view = sheet_->sceneObject();
    // In the bottom left corner, where screens keep the fewest controls.
    const float top = Screen::size().y - 54;
    if (Immediate::Button({10, top, 80, 44}, "Log", 24)) view.SetActive(!view.isActive());
    if (view.isActive()) ShowNewLines();
}

void LogConsole::Hear(LogLevel level, std::string_view text) {
    // Cut where a character begins, so that what is shown stays text.
    Line line{level, std::string(Utf8::Shortened(text, longestLine))};
    std::scoped_lock lock(mutex_);
    newLines_.push_back(std::move(line));
    while (std::ssize(newLines_) > maxLines_) newLines_.pop_front();
}

void LogConsole::ShowNewLines() {
    // Also without new lines, since fewer may be kept now.
    std::unique_lock lock(mutex_);
    const std::vector<Line> lines(std::make_move_iterator(newLines_.begin()),
                                  std::make_move_iterator(newLines_.end()));
    newLines_.clear();
    const auto kept = maxLines_;
    lock.unlock();

    auto& content = *sheet_->content;
    for (const auto& line : lines) {
        auto& row = SceneObject::CreateRect("Line", &content);
        row.rectTransform().SetSizeDelta({content.size().x, 0});
        auto& label = row.AddComponent<Text>();
        label.SetReadsTags(false);
        label.SetFontSize(20);
        label.SetColor(ColorOf(line.level));
        label.SetText(line.text);
        row.rectTransform().SetSizeDelta({content.size().x, label.preferredHeight()});
    }
    while (content.childCount() > kept) DestroyImmediately(content.child(0).sceneObject());
}

}  // namespace Orvane
