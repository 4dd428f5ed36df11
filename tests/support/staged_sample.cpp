/*
 * Stages the sample with the project's script, installs its app once, and builds the player's
 * command line. All of it lies in one temporary folder, where the script's output, the app and its
 * data have folders of their own.
 */
#include "support/staged_sample.h"

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane::Testing {
namespace fs = std::filesystem;
namespace {

StagedSample::Words Joined(StagedSample::Words first, const StagedSample::Words& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace

std::string InSource(std::string_view path) {
    return fs::path(ORVANE_SOURCE_FOLDER) / path;
}

std::string InBuild(std::string_view path) {
    return fs::path(ORVANE_BUILD_FOLDER) / path;
}

StagedSample::StagedSample() {
    fs::create_directories(serverFolder());
}

void StagedSample::Publish(int port, const Words& options) {
    // `env` sets ORVANE_BUILD for the script alone. The options follow the folder and the port.
    ChildProcess stage(Joined({"env", "ORVANE_BUILD=" + InBuild(""), InSource("scripts/stage"),
                               folder_ / "stage", ToText(port)},
                              options));
    if (stage.Wait() != 0) throw Error("Staging failed: " + stage.output());
    // The app folder itself marks that the first call is done, so a later version changes only the
    // stage folder.
    if (!fs::exists(appFolder())) {
        fs::copy(folder_ / "stage/app", appFolder(), fs::copy_options::recursive);
    }
}

StagedSample::Words StagedSample::PlayCommand(const Words& options,
                                              const std::string& network) const {
    return Joined({InBuild("bin/orvane-player"), "--app", appFolder(), "--data", dataFolder(),
                   "--headless", "--log", "--network", network},
                  options);
}

}  // namespace Orvane::Testing
