#pragma once

#include <span>
#include <vector>

#include "orvane/engine/render/drawable.h"

namespace Orvane {

/// Whose scale a particle system takes.
enum class ParticleScaling {
    /// Its own and that of all above it.
    Hierarchy,
    /// Its own alone.
    Local,
};
ORVANE_DESCRIBE_ENUM(ParticleScaling, Hierarchy, Local)

/// Throws squares that face the viewer and fade as they age. They move in its own space, and so
/// follow it. Under a canvas it is drawn wherever that canvas is.
class ParticleSystem : public Drawable {
public:
    /// Its squares are built again each frame: this many are some 10 MB of vertices a frame, more
    /// than a phone draws in time. No more are ever alive, whatever maxParticles says.
    static constexpr int mostParticles = 100'000;
    /// Per second: enough to keep mostParticles alive a tenth of a second each.
    static constexpr float mostRate = 10 * mostParticles;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age = 0;
    };

    /// Goes on with a pass that is under way; otherwise begins one.
    void Play();
    /// Steps it by hand, playing or not. It then rests until the next Play. A length that is no
    /// finite number of at least 0 raises an ArgumentError.
    void Simulate(float seconds);

    /// Until the pass has ended and its last particle is gone.
    bool isPlaying() const { return isPlaying_; }
    /// Since the pass began.
    float time() const { return time_; }
    /// A time that is no finite number raises an ArgumentError.
    void SetTime(float seconds);
    std::span<const Particle> particles() const { return particles_; }

    /// Of one pass, in seconds.
    float duration = 1;
    bool loops = false;
    bool playsWhenEnabled = true;
    /// Thrown at the beginning of each pass, and per second of it. A template refuses counts above
    /// mostParticles and rates above mostRate.
    int burst = 0;
    float rate = 10;
    int maxParticles = 1000;

    Color startColor;
    float lifetime = 1;
    float size = 1;
    float speed = 1;
    /// The widest angle from its up axis at which a particle leaves, in degrees.
    float spread = 180;
    Vector3 gravity;
    ParticleScaling scaling = ParticleScaling::Hierarchy;
    std::shared_ptr<Texture> texture;

    void CheckFields() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    bool IsSeenBy(const Camera* camera) const override;
    DrawCall Shape(const Camera* camera) override;

private:
    void Advance(float seconds);
    void Emit(int count);

    std::vector<Particle> particles_;
    Geometry geometry_;
    float time_ = 0;
    /// The fraction of a particle that the rate has not thrown yet.
    float owed_ = 0;
    bool isPlaying_ = false;

    ORVANE_DESCRIBE(ParticleSystem, (Drawable),
                    (duration, loops, playsWhenEnabled, burst, rate, maxParticles, startColor,
                     lifetime, size, speed, spread, gravity, scaling, texture));
};

}  // namespace Orvane
