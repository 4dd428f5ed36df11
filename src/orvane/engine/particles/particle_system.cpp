#include "orvane/engine/particles/particle_system.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/host/random.h"

namespace Orvane {

ORVANE_REGISTER(ParticleSystem);

void ParticleSystem::CheckFields() const {
    CheckNumber("duration", duration, 0);
    CheckNumber("burst", burst, 0, mostParticles);
    CheckNumber("rate", rate, 0, mostRate);
    CheckNumber("maxParticles", maxParticles, 0, mostParticles);
    CheckNumber("lifetime", lifetime, 0);
    CheckNumber("size", size, 0);
}

void ParticleSystem::Play() {
    if (time_ >= duration) time_ = 0;
    isPlaying_ = true;
}

void ParticleSystem::Simulate(float seconds) {
    // An endless step would leave the pass at a time that is no number, never to throw again.
    CheckNumber<ArgumentError>("A particle system's step", seconds, 0);
    Advance(seconds);
    isPlaying_ = false;
}

void ParticleSystem::SetTime(float seconds) {
    CheckNumber<ArgumentError>("A particle system's time", seconds);
    time_ = seconds;
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    if (playsWhenEnabled) Play();
}

void ParticleSystem::OnDisabled() {
    Drawable::OnDisabled();
    particles_.clear();
    time_ = owed_ = 0;
    isPlaying_ = false;
}

void ParticleSystem::OnFrame() {
    if (!isPlaying_) return;
    Advance(Clock::deltaTime());
    isPlaying_ = loops || time_ < duration || !particles_.empty();
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0)) return;
    for (auto& particle : particles_) {
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= lifetime; });

    if (loops && time_ >= duration) time_ = 0;
    if (time_ >= duration) return;
    if (time_ == 0) Emit(burst);
    const float emitting = std::min(seconds, duration - time_);
    const float overshoot = seconds - emitting;
    time_ = overshoot > 0 ? duration : time_ + seconds;
    if (loops && overshoot > 0 && duration > 0) {
        // The next pass began within this step.
        time_ = std::fmod(overshoot, duration);
        if (time_ > 0) Emit(burst);
    }
    owed_ += rate * (loops ? seconds : emitting);
    const float whole = std::floor(owed_);
    owed_ -= whole;
    // Not a number when a caller set the rate to none.
    if (whole >= 1) Emit(static_cast<int>(std::min(whole, static_cast<float>(mostParticles))));
}

void ParticleSystem::Emit(int count) {
    const auto most = std::min(maxParticles, mostParticles);
    for (; count > 0 && std::ssize(particles_) < most; --count) {
        // An even height gives an even spread over the sphere.
        const float height = Random::Float(std::cos(glm::radians(spread)), 1);
        const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
        const float turn = glm::radians(Random::Float(0, 360));
        const Vector3 direction(radius * std::cos(turn), height, radius * std::sin(turn));
        particles_.push_back({{}, direction * speed, startColor});
    }
}

bool ParticleSystem::IsSeenBy(const Camera* camera) const {
    auto* canvas = GetComponentInParents<Canvas>();
    return canvas ? canvas->IsSeenBy(camera) : Drawable::IsSeenBy(camera);
}

DrawCall ParticleSystem::Shape(const Camera* camera) {
    if (particles_.empty()) return {};
    const auto& own = transform();
    const auto scale = scaling == ParticleScaling::Local ? own.localScale() : own.worldScale();
    const auto rotation = own.rotation();
    const auto facing = camera ? camera->transform().rotation() : Quaternion(1, 0, 0, 0);
    const auto right = facing * Math::right * (size * scale.x / 2);
    const auto up = facing * Math::up * (size * scale.y / 2);

    auto& vertices = geometry_.vertices;
    vertices.clear();
    for (const auto& [position, velocity, color, age] : particles_) {
        auto middle = rotation * (position * scale);
        if (!camera) middle.z = 0;  // The overlay is flat.
        const auto faded = PackedColor::From(color.WithAlpha(color.a * (1 - age / lifetime)));
        vertices.push_back({middle - right + up, {0, 1}, faded});
        vertices.push_back({middle + right + up, {1, 1}, faded});
        vertices.push_back({middle + right - up, {1, 0}, faded});
        vertices.push_back({middle - right - up, {0, 0}, faded});
    }
    ++geometry_.revision;
    return {.geometry = &geometry_,
            .texture = texture.get(),
            .transform = glm::translate(Matrix4(1), own.position())};
}

}  // namespace Orvane
