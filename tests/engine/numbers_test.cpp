// Numbers in content that nothing could draw, play or hold are refused when the file is read, with
// the file and the field named; those of calls, with the number named.
#include <functional>
#include <span>

#include <gmock/gmock.h>

#include "orvane/engine/animation/animator.h"
#include "orvane/engine/canvas/canvas_group.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/controls/slider.h"
#include "orvane/engine/host/clock.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/layout/layout_group.h"
#include "orvane/engine/particles/particle_system.h"
#include "orvane/engine/render/material.h"
#include "orvane/engine/render/pipeline_asset.h"
#include "orvane/engine/tween/tween.h"

#include "support/expect_error.h"
#include "support/memory_assets.h"

namespace Orvane {
namespace {

using namespace Testing;

// One piece of content and a part of the error message that reading it must give. ExpectRefused
// unpacks the fields by position, so their order matters.
struct Refused {
    /// For a template, the component and its fields, which are read into the object "Hero".
    std::string fileOrComponent;
    // The whole JSON of a file. For a template, either a component's fields without their braces,
    // which then begin with a quote, or the complete value of a key such as "transform".
    std::string text;
    std::string message;
};

// Reads each case by the way its name calls for: a name ending in .mat or .anim is loaded as a
// file, and any other is built into a template and instantiated. Each case has its own
// MemoryAssets, so no file of one case is there for the next.
void ExpectRefused(std::span<const Refused> cases) {
    for (const auto& [name, text, message] : cases) {
        MemoryAssets assets;
        if (name.ends_with(".mat") || name.ends_with(".anim")) {
            assets.files[name] = text;
            const auto& type =
                name.ends_with(".mat") ? TypeOf<Material>() : TypeOf<AnimationClip>();
            EXPECT_ERROR(assets.Load(name, type), FormatError, message);
        } else {
            // The first character of the text chooses the shape. "ParticleSystem" with "rate": -1
            // becomes {"name": "Hero", "components": {"ParticleSystem": {"rate": -1}}}, while
            // "rect" with a text that begins with a brace becomes a key beside the name: {"name":
            // "Hero", "rect": {...}}. Doubled braces in the format strings stand for single ones.
            const auto hero =
                text.starts_with('"')
                    ? Format(R"({{"name": "Hero", "components": {{"{0}": {{{1}}}}}}})", name, text)
                    : Format(R"({{"name": "Hero", "{0}": {1}}})", name, text);
            EXPECT_ERROR(assets.Instantiate(hero), FormatError, message);
        }
    }
}

// Covers single fields, vectors, nested structs, maps and arrays, since the path in the message
// has to lead through each of them, as in tracks[0].keys[1][0]. Two numbers are too large in
// different ways: 1e999 is beyond even a double and fails as the JSON is parsed, whereas 1e39 is a
// valid double but above the largest float, about 3.4e38, and fails only when it is put into its
// field.
TEST(ContentNumbers, ANumberThatIsNotFiniteIsRefusedWhereverItStands) {
    // Text stands for the numbers that JSON cannot write.
    const Refused cases[] = {
        {"ParticleSystem", R"("lifetime": "NaN")",
         "Test.prefab: Hero: ParticleSystem: lifetime: NaN is no finite number"},
        {"ParticleSystem", R"("gravity": [0, "-Infinity", 0])", "gravity: -Infinity is no finite"},
        {"ParticleSystem", R"("size": 1e999)", "number overflow"},
        {"ParticleSystem", R"("speed": 1e39)", "ParticleSystem: speed: 1E+39 does not fit float"},
        {"HorizontalLayoutGroup", R"("padding": {"top": "NaN"})",
         "padding: Padding.top: NaN is no"},
        {"NavSurface", R"("agent": {"height": "Infinity"})",
         "agent: NavAgent.height: Infinity is no"},
        {"transform", R"({"localScale": [1, "NaN", 1]})", "Hero: transform: localScale: NaN is no"},
        {"rect", R"({"sizeDelta": ["Infinity", 0]})", "Hero: rect: sizeDelta: Infinity is no"},
        {"Camera", R"("fieldOfView": "NaN")", "Camera: fieldOfView: NaN is no finite number"},
        {"Glow.mat", R"({"numbers": {"amount": "NaN"}})",
         "Glow.mat: MaterialData.numbers.amount: NaN is no finite number"},
        {"Walk.anim", R"({"tracks": [{"property": "position", "keys": [[0, 0], ["NaN", 1]]}]})",
         "Walk.anim: ClipData.tracks[0].keys[1][0]: NaN is no finite number"},
    };
    ExpectRefused(cases);
}

// These numbers are finite, but outside what their field takes. Some bounds belong to the range
// and some do not: constraintCount is at least 1, while cellSize of a NavSurface has to be above
// 0. The bound of farPlane is another field, so 5 is refused because nearPlane is 5 too. The same
// 1e9 is shown as 1000000000 for the whole number maxParticles and as 1E+09 for the float rate. A
// layer of an Animator is named in the path by its name, Lean, and not by its index.
TEST(ContentNumbers, ANumberOutOfItsFieldsBoundsIsRefused) {
    const Refused cases[] = {
        {"Glow.mat", R"({"blending": 7})", "Glow.mat: MaterialData.blending: 7 is no Blending"},
        {"Glow.mat", R"({"blending": -2})", "-2 is no Blending"},
        {"ParticleSystem", R"("scaling": -1)",
         "Test.prefab: Hero: ParticleSystem: scaling: -1 is no ParticleScaling"},
        {"ParticleSystem", R"("maxParticles": 1e9)",
         "Test.prefab: Hero: ParticleSystem: maxParticles cannot be 1000000000: it is from 0 to "
         "100000"},
        {"ParticleSystem", R"("burst": 1e9)", "burst cannot be 1000000000"},
        {"ParticleSystem", R"("rate": 1e9)", "rate cannot be 1E+09: it is from 0 to 1000000"},
        {"ParticleSystem", R"("rate": -1)", "rate cannot be -1"},
        {"Animator", R"("layers": [{"name": "Base"}, {"name": "Lean", "weight": 4}])",
         "Hero: Animator: layers.Lean.weight cannot be 4: it is from 0 to 1"},
        {"GridLayoutGroup", R"("constraintCount": 0)",
         "constraintCount cannot be 0: it is at least 1"},
        {"GridLayoutGroup", R"("cellSize": [-1, 10])", "cellSize cannot be -1"},
        {"HorizontalLayoutGroup", R"("alignment": [2, 0])",
         "alignment cannot be 2: it is from 0 to 1"},
        {"NavSurface", R"("cellSize": 0)", "NavSurface: cellSize cannot be 0: it is above 0"},
        {"NavSurface", R"("agent": {"maxSlope": 120})", "agent.maxSlope cannot be 120"},
        {"Camera", R"("fieldOfView": 180)",
         "Camera: fieldOfView cannot be 180: it is from 1 to 179"},
        {"Camera", R"("nearPlane": 0)", "nearPlane cannot be 0: it is above 0"},
        {"Camera", R"("isOrthographic": true, "nearPlane": 5, "farPlane": 5)",
         "farPlane cannot be 5: it is above 5"},
        {"Camera", R"("isOrthographic": true, "orthographicSize": 0)", "orthographicSize cannot"},
        {"CanvasScaler", R"("heightWeight": 1.5)", "heightWeight cannot be 1.5: it is from 0 to 1"},
        {"ScrollRect", R"("speedKept": 1.01)", "speedKept cannot be 1.01: it is from 0 to 1"},
        {"Image", R"("fillAmount": -1)", "fillAmount cannot be -1"},
        {"CanvasGroup", R"("alpha": 4)", "alpha cannot be 4"},
    };
    ExpectRefused(cases);
}

// Setters called from code check their numbers themselves, as no content reader stands before
// them, and throw ArgumentError where content gives FormatError.
TEST(EngineCalls, RefuseLengthsTimesAndScalesThatAreNoFiniteNumber) {
    // The MemoryAssets is a temporary that ends with this statement, so the object has to outlive
    // it for the calls below.
    auto& ui = MemoryAssets().Instantiate(R"({"name": "Bar", "rect": {}, "components": {
        "HorizontalLayoutGroup": {}, "Image": {}, "CanvasGroup": {}, "Slider": {}}})");
    auto& row = *ui.GetComponent<HorizontalLayoutGroup>();
    PipelineAsset pipeline;
    const auto tween = Tween::Start(1, [](float) {});
    // Each call is wrapped in a function so that it runs, and throws, only inside EXPECT_ERROR.
    // Besides NaN and infinity there are three finite numbers past a bound: a tween's time scale
    // of -1, a physics step of 0 and a frame of -0.1. A frame's length may be 0, but a physics
    // step may not.
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[] { Tween::Start(NAN, [](float) {}); }, "A tween's duration cannot be NaN"},
        {[&] { tween.SetDelay(INFINITY); }, "A tween's delay cannot be Infinity"},
        {[&] { tween.SetTimeScale(-1); }, "A tween's time scale cannot be -1: it is at least 0"},
        {[&] { tween.RestAt(NAN); }, "A tween's progress cannot be NaN"},
        {[] { Clock::SetTimeScale(INFINITY); }, "The time scale cannot be Infinity"},
        {[] { Clock::SetPhysicsStep(INFINITY); }, "The physics step cannot be Infinity"},
        {[] { Clock::SetPhysicsStep(0); }, "The physics step cannot be 0: it is above 0"},
        {[] { Engine::Step(NAN); }, "A frame's length cannot be NaN"},
        {[] { Engine::Step(-0.1f); }, "A frame's length cannot be -0.1: it is at least 0"},
        {[&] { row.SetSpacing(NAN); }, "A layout's spacing cannot be NaN"},
        {[&] { row.SetPadding({.top = -INFINITY}); }, "padding cannot be -Infinity"},
        {[&] { ui.GetComponent<Image>()->SetFillAmount(NAN); }, "Bar's fill cannot be NaN"},
        {[&] { ui.GetComponent<CanvasGroup>()->SetAlpha(NAN); }, "Bar's alpha cannot be NaN"},
        {[&] { ui.GetComponent<Slider>()->SetValue(NAN); }, "Bar's value cannot be NaN"},
        {[&] { pipeline.SetRenderScale(NAN); }, "A render scale cannot be NaN"},
    };
    for (const auto& [call, message] : calls) EXPECT_ERROR(call(), ArgumentError, message);

    // A finite progress beyond the end is no error: 4 is brought down to 1. It also shows that the
    // tween still takes calls after those it refused.
    tween.RestAt(4);
    EXPECT_EQ(tween.progress(), 1);
}

}  // namespace
}  // namespace Orvane
