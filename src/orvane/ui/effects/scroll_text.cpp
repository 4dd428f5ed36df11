/*
 * Runs two independent tweens, one rolling the number in the text and one swelling the icon; each
 * call kills both first, so that an older roll cannot go on writing.
 */
#include "orvane/ui/effects/scroll_text.h"

#include <cmath>

namespace Orvane::UIKit {

ORVANE_REGISTER(ScrollText);

void ScrollText::DoChange(int endNumber) {
    numberTween_.Kill();
    if (effect) effect->SetActive(true);
    // A float would miss the end of a count above sixteen million.
    const auto write = [this](double number) {
        // Rounds down: 3.7 shows as 3, and -3.7 as -4.
        text->SetText(ToText(static_cast<std::int64_t>(std::floor(number))));
    };
    numberTween_ = Tweens::Between<double>(nowNumber, endNumber, duration, {this, write});
    if (effect) numberTween_.OnComplete({effect, [shown = effect] { shown->SetActive(false); }});

    scaleTween_.Kill();
    if (!icon) return;
    scaleTween_ = Tweens::Scale(icon->transform(), {scale, scale, 0}, scaleDuration);
    scaleTween_.OnComplete(
        {icon, [swollen = icon] { swollen->transform().SetLocalScale({1, 1, 0}); }});
}

}  // namespace Orvane::UIKit
