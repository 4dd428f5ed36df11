// Numbers in content that nothing could draw, play or hold are refused when the file is read, with
// the file and the field named.
#include <gmock/gmock.h>

#include "orvane/engine/animation/animator.h"
#include "orvane/engine/particles/particle_system.h"
#include "orvane/engine/render/material.h"

#include "support/expect_error.h"
#include "support/memory_assets.h"

namespace Orvane {
namespace {

using namespace Testing;

// One file that must be refused and what the error has to say. The file's name matters twice: its
// ending selects the type it is read as, and some of the messages repeat the name.
struct Refused {
    /// By its ending: an object template, a material or a clip.
    std::string file;
    // The whole content of the file, as JSON.
    std::string text;
    // A part of the error's message is enough, so some cases give the full path from file to field
    // and others just its end.
    std::string message;
};

// Any ending other than .mat and .anim is read as an object template, so a new kind of content
// needs its own line here before a case can use it.
const TypeInfo& TypeOfFile(std::string_view file) {
    if (file.ends_with(".mat")) return TypeOf<Material>();
    if (file.ends_with(".anim")) return TypeOf<AnimationClip>();
    return TypeOf<ObjectTemplate>();
}

// The cases cover enums outside their values, numbers outside a range and numbers that are not
// finite. Nested fields are named by their path, as in layers.Lean.weight, where the layer goes by
// its name and not its index. Keys of a clip are named by index from 0, so the second key of
// position is key 1.
TEST(ContentNumbers, AreRefusedNamingTheFileAndTheField) {
    // Text stands for the numbers that JSON cannot write.
    const Refused cases[] = {
        {"Glow.mat", R"({"blending": 7})", "Glow.mat: MaterialData.blending: 7 is no Blending"},
        {"Glow.mat", R"({"blending": -2})", "-2 is no Blending"},
        {"Spark.prefab", R"({"components": {"ParticleSystem": {"scaling": -1}}})",
         "Spark.prefab: Object: ParticleSystem: scaling: -1 is no ParticleScaling"},

        {"Spark.prefab", R"({"components": {"ParticleSystem": {"maxParticles": 1e9}}})",
         "Spark.prefab: Object: ParticleSystem: maxParticles cannot be 1000000000: it is from 0 "
         "to 100000"},
        {"Spark.prefab", R"({"components": {"ParticleSystem": {"burst": 1e9}}})",
         "ParticleSystem: burst cannot be 1000000000"},
        {"Spark.prefab", R"({"components": {"ParticleSystem": {"rate": 1e9}}})",
         "ParticleSystem: rate cannot be 1E+09: it is from 0 to 1000000"},
        {"Spark.prefab", R"({"components": {"ParticleSystem": {"rate": -1}}})",
         "rate cannot be -1"},
        {"Spark.prefab", R"({"components": {"ParticleSystem": {"lifetime": "NaN"}}})",
         "lifetime cannot be NaN"},
        {"Spark.prefab", R"({"components": {"ParticleSystem": {"gravity": [0, "-Infinity", 0]}}})",
         "gravity cannot be -Infinity"},

        {"Hero.prefab", R"({"name": "Hero", "components": {"Animator": {"layers": [
            {"name": "Base"}, {"name": "Lean", "weight": 4}]}}})",
         "Hero.prefab: Hero: Animator: layers.Lean.weight cannot be 4: it is from 0 to 1"},
        {"Hero.prefab", R"({"components": {"Animator": {"speed": "NaN"}}})",
         "Animator: speed cannot be NaN"},

        {"Walk.anim", R"({"tracks": [{"property": "position", "keys": [[0, 0], ["NaN", 1]]}]})",
         "Walk.anim: the key 1 of position holds a number that is not finite"},
        {"Walk.anim", R"({"tracks": [{"property": "scale", "keys": [[0, "Infinity"]]}]})",
         "the key 0 of scale holds"},
    };
    for (const auto& [file, text, message] : cases) {
        // Several cases use the same file name, so each one starts with assets of its own.
        MemoryAssets assets;
        assets.files[file] = text;
        EXPECT_ERROR(assets.Load(file, TypeOfFile(file)), FormatError, message);
    }
}

}  // namespace
}  // namespace Orvane
