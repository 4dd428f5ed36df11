/*
 * Adjusts particle systems to their surroundings: one component steps its system by real time
 * while the time scale is below 1, the other scales systems to the screen's shape.
 */
#include "orvane/ui/effects/particle_aids.h"

#include "orvane/engine/host/screen.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(RealTimeParticle);
ORVANE_REGISTER(UIParticleAdapter);

void RealTimeParticle::OnFrame() {
    if (!particles_) return;
    const double now = Clock::realTime();
    // Updated at full speed too, so that the first slowed step covers one frame.
    const double step = now - std::exchange(lastFrameTime_, now);
    if (Clock::timeScale() >= 1) return;
    particles_->Simulate(static_cast<float>(step));
    particles_->Play();
}

void UIParticleAdapter::OnCreated() {
    for (auto* system : GetComponentsInChildren<ParticleSystem>(true)) {
        system->scaling = ParticleScaling::Local;
        scaleDatas_.push_back({system->transform(), system->transform().localScale()});
    }
}

void UIParticleAdapter::OnStarted() {
    constexpr float designedRatio = 9.0f / 16;
    // 2400 by 1080 gives 0.45 / 0.5625 = 0.8; narrower screens are capped at 1.
    const float factor = std::min(1.0f, Screen::size().y / Screen::size().x / designedRatio);
    for (const auto& [scaled, beginScale] : scaleDatas_) {
        if (scaled) scaled->SetLocalScale(beginScale * factor);
    }
}

}  // namespace Orvane::UIKit
