/*
 * Each frame turns the distance to a target into a share from 0 to 1 and blends between two limits
 * with it, for a material parameter or a particle count. The target is fetched once at the start,
 * and without one the frame step does nothing.
 */
#include "orvane/ui/render/particle_render_ctrl.h"

#include <cmath>

namespace Orvane::RenderKit {
namespace {

/// 0 up to `near`, and 1 from `far` on. Where the two are equal it steps there.
float Farness(const Transform& a, const Transform& b, float near, float far) {
    const float distance = glm::distance(a.position(), b.position());
    if (distance <= near) return 0;
    // When near equals far, a distance that gets here is past both and yields 1, so the division
    // never meets a zero span.
    return distance >= far ? 1 : (distance - near) / (far - near);
}

}  // namespace

void ParticleRenderCtrl_Material::OnStarted() {
    for (const auto& system : ps) {
        if (!system) continue;
        auto& material = system->OwnMaterial();
        materials_.push_back({&material, material.GetVector(argName)});
    }
    target_ = SetTarget();
}

void ParticleRenderCtrl_Material::OnFrame() {
    if (!target_) return;
    // With the default limits, a distance of 5.5 has a farness of 0.5 and gives 275.
    const float value = std::lerp(maxParameterValue, minParameterValue,
                                  Farness(transform(), *target_, minDistance, maxDistance));
    for (const auto& [material, original] : materials_) {
        if (!material) continue;
        switch (shaderDataType) {
            case ShaderDataType::Int: material->SetInt(argName, static_cast<int>(value)); break;
            case ShaderDataType::Float: material->SetFloat(argName, value); break;
            case ShaderDataType::Vector4:
                material->SetVector(argName, {value, value, original.z, original.w});
                break;
        }
    }
}

void ParticleRenderCtrl_MaxParticles::OnFrame() {
    if (!target_) return;
    const double nearness = 1 - Farness(transform(), *target_, 0, maxDistance);
    // In a double, where the difference of any two ints fits; no system holds more than its most.
    const double count =
        minParticles + (static_cast<double>(maxParticles) - minParticles) * nearness;
    const double most = ParticleSystem::mostParticles;
    // The cap comes before the cast, so the value fits an int; a negative or NaN count becomes 0.
    // With the defaults, distance 4 gives 60.4, kept as 60.
    const int kept = count > 0 ? static_cast<int>(std::nearbyint(std::min(count, most))) : 0;
    for (const auto& system : ps) {
        if (system) system->maxParticles = kept;
    }
}

}  // namespace Orvane::RenderKit
