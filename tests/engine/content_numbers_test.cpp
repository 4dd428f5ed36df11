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

struct Refused {
    /// By its ending: an object template, a material or a clip.
    std::string file;
    std::string text;
    std::string message;
};

const TypeInfo& TypeOfFile(std::string_view file) {
    if (file.ends_with(".mat")) return TypeOf<Material>();
    if (file.ends_with(".anim")) return TypeOf<AnimationClip>();
    return TypeOf<ObjectTemplate>();
}

TEST(ContentNumbers, AreRefusedNamingTheFileAndTheField) {
    const Refused cases[] = {
        {"Glow.mat", R"({"blending": 7})", "Glow.mat: MaterialData.blending: 7 is no Blending"},
        {"Glow.mat", R"({"blending": -2})", "-2 is no Blending"},
        {"Spark.prefab", R"({"components": {"ParticleSystem": {"scaling": -1}}})",
         "Spark.prefab: Object: ParticleSystem: scaling: -1 is no ParticleScaling"},
    };
    for (const auto& [file, text, message] : cases) {
        MemoryAssets assets;
        assets.files[file] = text;
        EXPECT_ERROR(assets.Load(file, TypeOfFile(file)), FormatError, message);
    }
}

}  // namespace
}  // namespace Orvane
