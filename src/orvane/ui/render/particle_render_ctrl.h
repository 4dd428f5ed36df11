// Components that set particle systems by their distance to a target, each frame. The game derives
// from one and names the target.
#pragma once

#include <string>
#include <vector>

#include "orvane/engine/particles/particle_system.h"

namespace Orvane::RenderKit {

enum class ShaderDataType { Vector4, Float, Int };
ORVANE_DESCRIBE_ENUM(ShaderDataType, Vector4, Float, Int)

/// Drives one parameter of each system's own material.
class ParticleRenderCtrl_Material : public Component {
public:
    float maxDistance = 10;
    float minDistance = 1;
    /// At `minDistance` and nearer.
    float maxParameterValue = 500;
    /// At `maxDistance` and farther.
    float minParameterValue = 50;
    std::string argName;
    /// A vector gets the value in x and y, and keeps the z and w that it had at the start.
    ShaderDataType shaderDataType{};
    std::vector<Handle<ParticleSystem>> ps;

protected:
    /// Asked once, at the start.
    virtual Handle<Transform> SetTarget() = 0;

    void OnStarted() override;
    void OnFrame() override;

private:
    struct Driven {
        Handle<Material> material;
        Vector4 originalValue;
    };

    Handle<Transform> target_;
    std::vector<Driven> materials_;

    ORVANE_DESCRIBE(ParticleRenderCtrl_Material, (Component),
                    (maxDistance, minDistance, maxParameterValue, minParameterValue, argName,
                     shaderDataType, ps));
};

/// Lowers each system's maximum count with distance, kept from 0 to ParticleSystem::mostParticles.
class ParticleRenderCtrl_MaxParticles : public Component {
public:
    std::vector<Handle<ParticleSystem>> ps;
    float maxDistance = 10;
    /// At distance 0.
    int maxParticles = 100;
    /// At `maxDistance` and farther.
    int minParticles = 1;

protected:
    /// Asked once, at the start.
    virtual Handle<Transform> SetTarget() = 0;

    void OnStarted() override { target_ = SetTarget(); }
    void OnFrame() override;

private:
    Handle<Transform> target_;

    ORVANE_DESCRIBE(ParticleRenderCtrl_MaxParticles, (Component),
                    (ps, maxDistance, maxParticles, minParticles));
};

}  // namespace Orvane::RenderKit
