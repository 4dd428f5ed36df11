#include "orvane/engine/debug/immediate.h"

#include <vector>

#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"

namespace Orvane::Immediate {
namespace {

constexpr int aboveEverything = 32'000;

/// One control, which is a button or a label as asked.
class Widget : public Component, public IClickTarget {
public:
    bool Show(Rect area, std::string text, float fontSize, Color color, bool isButton) {
        sceneObject().SetActive(true);
        auto& rect = sceneObject().rectTransform();
        rect.SetOffsetMin({area.x, -area.y - area.height});
        rect.SetOffsetMax({area.x + area.width, -area.y});
        face_->SetEnabled(isButton);
        label_->SetText(std::move(text));
        label_->SetFontSize(fontSize);
        label_->SetColor(color);
        label_->SetAlignment(isButton ? TextAlignment::Center : TextAlignment::TopLeft);
        return isButton && clickFrame_ == Clock::frame();
    }

    void OnPointerClick(const PointerEventData&) override { clickFrame_ = Clock::frame(); }

private:
    void OnCreated() override {
        sceneObject().rectTransform().SetAnchorMin({0, 1});
        sceneObject().rectTransform().SetAnchorMax({0, 1});
        face_ = sceneObject().AddComponent<Image>();
        face_->SetColor({0.15f, 0.15f, 0.15f, 0.8f});
        auto& label = SceneObject::CreateRect("Label", &transform());
        label.rectTransform().Stretch();
        label_ = label.AddComponent<Text>();
        label_->raycastTarget = false;
    }

    Handle<Image> face_;
    Handle<Text> label_;
    int clickFrame_ = -1;
};

/// Hands out its widgets in order each frame, and hides those that nobody asked for.
class Board : public Component {
public:
    static Widget& NextWidget() {
        static Handle<Board> board;
        if (!board) {
            auto& object = SceneObject::CreateRect("Immediate");
            object.KeepAcrossScenes();
            object.AddComponent<Canvas>().SetSortingOrder(aboveEverything);
            object.AddComponent<CanvasRaycaster>();
            board = object.AddComponent<Board>();
        }
        if (board->used_ == board->widgets_.size()) {
            board->widgets_.emplace_back(
                SceneObject::CreateRect("Widget", &board->transform()).AddComponent<Widget>());
        }
        return *board->widgets_[board->used_++];
    }

private:
    void OnLateFrame() override {
        for (auto i = std::exchange(used_, 0); i < widgets_.size(); ++i)
            widgets_[i]->sceneObject().SetActive(false);
    }

    std::vector<Handle<Widget>> widgets_;
    std::size_t used_ = 0;
};

}  // namespace

bool Button(Rect area, std::string text, float fontSize) {
    return Board::NextWidget().Show(area, std::move(text), fontSize, Color::white(), true);
}

void Label(Rect area, std::string text, float fontSize, Color color) {
    Board::NextWidget().Show(area, std::move(text), fontSize, color, false);
}

}  // namespace Orvane::Immediate
