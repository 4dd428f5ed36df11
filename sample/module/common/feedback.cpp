/*
 * Plays the click sound and throws sparks, each behind its own option, which counts as on until a
 * zero is stored for it.
 */
#include "common/feedback.h"

#include "orvane/engine/controls/control.h"
#include "orvane/services/audio/audio.h"
#include "orvane/services/effects/scene_effect.h"

#include "common/options.h"

namespace Game {

using namespace Orvane;

void Feedback::PlayClick() {
    using AudioKit::Audio;
    if (Options::IsOn(Options::sound)) Audio::Allocate("Click.ogg").SetVolume(Audio::volume).Play();
}

void Feedback::ThrowSparks(Transform& from) {
    // Read on every call, so a change in the settings holds from the next sparks on.
    if (!Options::IsOn(Options::sparks)) return;
    EffectKit::SceneEffect::Allocate("Sparks.prefab", AssetsKit::RecycleMode::Recycle)
        ->Play(&from, Vector3(0), Vector3(0), Vector3(1));
}

/// Beside a Button.
class ClickSound : public Component {
protected:
    // The listener is a free function, so it keeps no pointer to this component.
    void OnCreated() override { GetComponent<Button>()->onClick.Add(&Feedback::PlayClick); }
};

ORVANE_REGISTER(ClickSound);

}  // namespace Game
