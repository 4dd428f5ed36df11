#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>

#include "orvane/core/logging/log_util.h"
#include "orvane/platform/player/player.h"

namespace {

using namespace Orvane;

constexpr int maxSide = 8192;

PixelSize ReadSize(const std::string& text) {
    std::istringstream stream(text);
    PixelSize size;
    char cross = 0;
    if (!(stream >> size.x >> cross >> size.y) || !stream.eof() || cross != 'x' ||
        glm::clamp(size, 1, maxSide) != size) {
        throw CLI::ValidationError("--size", text + " is not a size such as 540x960");
    }
    return size;
}

Reachability ReadNetwork(const std::string& text) {
    if (text == "none") return Reachability::None;
    if (text == "carrier") return Reachability::Carrier;
    if (text == "lan") return Reachability::Lan;
    throw CLI::ValidationError("--network", text + " is not none, carrier or lan");
}

void AddOptions(CLI::App& line, PlayerOptions& options) {
    line.add_option("--app", options.appFolder, "The app's folder")->required()->type_name("DIR");
    line.add_option("--data", options.dataFolder, "The persistent folder")
        ->required()
        ->type_name("DIR");
    line.add_option_function<std::string>(
            "--size", [&](const auto& text) { options.size = ReadSize(text); },
            "The window's size (540x960)")
        ->type_name("WxH");
    line.add_flag("--headless", options.isHeadless, "Run without a window");
    line.add_option("--frames", options.frames, "Quit after so many frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->type_name("N");
    line.add_flag("--uncapped", options.isUncapped, "Do not keep to the target frame rate");
    line.add_option("--screenshot", options.screenshot, "Save the last frame")
        ->type_name("FILE.png");
    line.add_option_function<std::string>(
            "--network", [&](const auto& text) { options.network = ReadNetwork(text); },
            "Override the detected reachability")
        ->type_name("none|carrier|lan");
    line.add_flag_callback("--log", &Core::LogUtil::Open, "Turn the framework's log on");
}

}  // namespace

int main(int argc, char** argv) try {
    PlayerOptions options;
    CLI::App line("Runs the first scene of an app.", "orvane-player");
    AddOptions(line, options);
    try {
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << line.help();
        return EXIT_SUCCESS;
    }
    return Player(options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "orvane-player: " << error.what() << '\n';
    return EXIT_FAILURE;
}
