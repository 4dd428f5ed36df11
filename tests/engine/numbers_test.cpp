// Numbers in content that nothing could draw, play or hold are refused when the file is read, with
// the file and the field named; those of calls, with the number named.
#include <functional>

#include <gmock/gmock.h>

#include "orvane/engine/animation/animator.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/layout/layout_group.h"
#include "orvane/engine/particles/particle_system.h"
#include "orvane/engine/render/material.h"
#include "orvane/engine/tween/tween.h"

#include "support/expect_error.h"
#include "support/memory_assets.h"

namespace Orvane {
namespace {

using namespace Testing;

struct RefusedFile {
    std::string file;
    std::string text;
    std::string message;
};

struct RefusedFields {
    std::string component;
    /// Inside the component's braces.
    std::string fields;
    std::string message;
};

TEST(ContentNumbers, AreRefusedNamingTheFileAndTheField) {
    // Text stands for the numbers that JSON cannot write.
    const RefusedFile files[] = {
        {"Glow.mat", R"({"blending": 7})", "Glow.mat: MaterialData.blending: 7 is no Blending"},
        {"Glow.mat", R"({"blending": -2})", "-2 is no Blending"},
        {"Walk.anim", R"({"tracks": [{"property": "position", "keys": [[0, 0], ["NaN", 1]]}]})",
         "Walk.anim: the key 1 of position holds a number that is not finite"},
        {"Walk.anim", R"({"tracks": [{"property": "scale", "keys": [[0, "Infinity"]]}]})",
         "the key 0 of scale holds"},
    };
    for (const auto& [file, text, message] : files) {
        MemoryAssets assets;
        assets.files[file] = text;
        const auto& type = file.ends_with(".mat") ? TypeOf<Material>() : TypeOf<AnimationClip>();
        EXPECT_ERROR(assets.Load(file, type), FormatError, message);
    }

    const RefusedFields fields[] = {
        {"ParticleSystem", R"("scaling": -1)",
         "Test.prefab: Hero: ParticleSystem: scaling: -1 is no ParticleScaling"},
        {"ParticleSystem", R"("maxParticles": 1e9)",
         "Test.prefab: Hero: ParticleSystem: maxParticles cannot be 1000000000: it is from 0 to "
         "100000"},
        {"ParticleSystem", R"("burst": 1e9)", "burst cannot be 1000000000"},
        {"ParticleSystem", R"("rate": 1e9)", "rate cannot be 1E+09: it is from 0 to 1000000"},
        {"ParticleSystem", R"("rate": -1)", "rate cannot be -1"},
        {"ParticleSystem", R"("lifetime": "NaN")", "lifetime cannot be NaN"},
        {"ParticleSystem", R"("gravity": [0, "-Infinity", 0])", "gravity cannot be -Infinity"},
        {"Animator", R"("layers": [{"name": "Base"}, {"name": "Lean", "weight": 4}])",
         "Hero: Animator: layers.Lean.weight cannot be 4: it is from 0 to 1"},
        {"Animator", R"("speed": "NaN")", "Animator: speed cannot be NaN"},
        {"TweenAnimation", R"("duration": "NaN")", "TweenAnimation: duration cannot be NaN"},
        {"TweenAnimation", R"("endValue": [1, "Infinity", 1])", "endValue cannot be Infinity"},
        {"GridLayoutGroup", R"("constraintCount": 0)",
         "constraintCount cannot be 0: it is at least 1"},
        {"GridLayoutGroup", R"("cellSize": [-1, 10])", "cellSize cannot be -1"},
        {"VerticalLayoutGroup", R"("spacing": "Infinity")", "spacing cannot be Infinity"},
        {"HorizontalLayoutGroup", R"("padding": {"top": "NaN"})", "padding cannot be NaN"},
        {"HorizontalLayoutGroup", R"("alignment": [2, 0])",
         "alignment cannot be 2: it is from 0 to 1"},
        {"BoxCollider", R"("size": [1, "NaN", 1])", "BoxCollider: size cannot be NaN"},
        {"SphereCollider", R"("center": [0, 0, "Infinity"])", "center cannot be Infinity"},
        {"CharacterBody", R"("height": "-Infinity")", "height cannot be -Infinity"},
        {"CharacterBody", R"("maxSlope": "NaN")", "maxSlope cannot be NaN"},
        {"NavSurface", R"("cellSize": 0)", "NavSurface: cellSize cannot be 0: it is above 0"},
        {"NavSurface", R"("agent": {"height": "NaN"})", "agent.height cannot be NaN"},
        {"NavSurface", R"("agent": {"maxSlope": 120})", "agent.maxSlope cannot be 120"},
    };
    for (const auto& [component, text, message] : fields) {
        const auto hero =
            Format(R"({{"name": "Hero", "components": {{"{0}": {{{1}}}}}}})", component, text);
        EXPECT_ERROR(MemoryAssets().Instantiate(hero), FormatError, message);
    }
}

TEST(EngineCalls, RefuseLengthsTimesAndScalesThatAreNoFiniteNumber) {
    auto& row = *MemoryAssets()
                     .Instantiate(R"({"rect": {}, "components": {"HorizontalLayoutGroup": {}}})")
                     .GetComponent<HorizontalLayoutGroup>();
    const auto tween = Tween::Start(1, [](float) {});
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[] { Tween::Start(NAN, [](float) {}); }, "A tween's duration cannot be NaN"},
        {[&] { tween.SetDelay(INFINITY); }, "A tween's delay cannot be Infinity"},
        {[&] { tween.SetTimeScale(-1); }, "A tween's time scale cannot be -1: it is at least 0"},
        {[&] { tween.RestAt(NAN); }, "A tween's progress cannot be NaN"},
        {[] { Clock::SetTimeScale(INFINITY); }, "The time scale cannot be Infinity"},
        {[] { Clock::SetPhysicsStep(INFINITY); }, "The physics step cannot be Infinity"},
        {[&] { row.SetSpacing(NAN); }, "A layout's spacing cannot be NaN"},
        {[&] { row.SetPadding({.top = -INFINITY}); }, "padding cannot be -Infinity"},
    };
    for (const auto& [call, message] : calls) EXPECT_ERROR(call(), ArgumentError, message);

    tween.RestAt(4);
    EXPECT_EQ(tween.progress(), 1);
}

}  // namespace
}  // namespace Orvane
