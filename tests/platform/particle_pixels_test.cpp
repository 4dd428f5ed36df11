#include <gmock/gmock.h>

#include "orvane/engine/particles/particle_system.h"

#include "support/frames.h"
#include "support/memory_assets.h"
#include "support/offscreen.h"

namespace Orvane {
namespace {

using namespace Testing;

struct ParticlePixels : testing::Test {
    Offscreen screen{{400, 400}};
    MemoryAssets assets;
};

TEST_F(ParticlePixels, SortAmongCanvasesAndScaleByTheirMode) {
    auto& canvas =
        assets.Instantiate(R"({"rect": {}, "components": {"Canvas": {"sortingOrder": 10}},
        "children": [
            {"name": "Card", "rect": {"sizeDelta": [40, 40]}, "components": {"Image": {"color": "#00F"}}},
            {"name": "Double", "rect": {"localScale": [2, 2, 2]}, "children": [
                {"name": "Glow", "components": {"ParticleSystem":
                    {"burst": 1, "rate": 0, "speed": 0, "size": 100, "startColor": "#F00"}}}]}]})");
    auto& system = *canvas.transform().Find("Double/Glow")->GetComponent<ParticleSystem>();
    StepFrames();
    auto picture = screen.Capture();
    EXPECT_THAT(picture.at(200, 200), IsColor("#00F"));
    EXPECT_THAT(picture.at(295, 200), IsColor("#F00"));

    system.sortingOrder = 11;
    system.scaling = ParticleScaling::Local;
    system.Simulate(0.5f);
    picture = screen.Capture();
    EXPECT_THAT(picture.at(200, 200), IsColor("#800080"));
    EXPECT_THAT(picture.at(245, 200), IsColor("#800000"));
    EXPECT_THAT(picture.at(255, 200), IsColor("#000"));
}

TEST_F(ParticlePixels, FaceTheCameraInTheWorld) {
    assets.files["dot.svg"] =
        R"(<svg width="32" height="32"><circle cx="16" cy="16" r="15" fill="#fff"/></svg>)";
    assets.Instantiate(R"({"components": {"Camera": {}},
        "transform": {"localPosition": [-10, 0, 0], "localEulerAngles": [0, 90, 0]}})");
    assets.Instantiate(R"({"components": {"ParticleSystem": {"rate": 120, "duration": 2,
        "lifetime": 1.6, "speed": 8, "spread": 25, "gravity": [0, -9, 0], "size": 0.5,
        "startColor": "#FFB547", "texture": "dot.svg"}}})");
    StepFrames(90);
    const auto picture = screen.Capture("fountain");
    EXPECT_THAT(picture.at(200, 200), IsColor("#FFB547"));
    EXPECT_THAT(picture.at(200, 390), IsColor("#000"));
}

}  // namespace
}  // namespace Orvane
