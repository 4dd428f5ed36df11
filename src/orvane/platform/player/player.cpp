/*
 * Runs an app folder as a desktop program. Building a Player fills in the host, locks the data
 * folder, opens the window and mixer, and then loads the first scene; each step relies on those
 * before it. Run then alternates between waiting for a frame's time and stepping the engine by the
 * seconds that passed. It ends at the frame limit or when the application quits, and can save a
 * screenshot last.
 */
#include "orvane/platform/player/player.h"

#include <filesystem>
#include <set>
#include <thread>

#include <fcntl.h>

#include "orvane/base/io/files.h"
#include "orvane/engine/assets/app_resources.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/host/settings.h"
#include "orvane/engine/render/rendering.h"
#include "orvane/engine/templates/scene_asset.h"
#include "orvane/engine/text/font.h"
#include "orvane/platform/desktop/desktop.h"
#include "orvane/platform/pictures/picture_files.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

constexpr int defaultFrameRate = 60;
/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float longestFrame = 0.25f;

/// Gives the options back, so that this can run before the window opens.
PlayerOptions FillHost(PlayerOptions options) {
    // With an error code, a path that cannot be examined counts as missing instead of throwing a
    // filesystem error.
    if (std::error_code error; !fs::is_directory(options.appFolder, error)) {
        throw IoError(Format("the app folder {0} does not exist", options.appFolder));
    }
    // Must come before fs::canonical below, which fails on a path that does not exist.
    Files::CreateFolder(options.dataFolder);

    auto& host = Application::host();
    host.deviceModel = "Desktop";
    // Absolute and without a trailing slash, so that its last part can serve as the window's
    // title: `games/demo/` gives `demo`.
    host.appFolder = fs::canonical(options.appFolder);
    host.builtInFolder = host.appFolder + "/BuiltIn";
    host.persistentFolder = fs::canonical(options.dataFolder);
    // Without a fixed setting, the network is looked at anew on each call.
    host.reachability = [network = options.network] {
        return network ? *network : Desktop::DetectReachability();
    };
    host.openUrl = [](const std::string& url) { Desktop::OpenWebPage(url); };
    if (const auto path = host.appFolder + "/settings.json"; fs::exists(path)) {
        Settings::Current() = Settings::Load(path);
    }
    return options;
}

/// Two players on one data folder would each write whole files over what the other saved.
Descriptor LockDataFolder(const std::string& folder) {
    auto descriptor = Descriptor::Open(folder, O_RDONLY | O_DIRECTORY);
    if (!descriptor.TryLock()) {
        throw IoError(Format("the data folder {0} is in use by another player", folder));
    }
    // Handed back so that the player holds it for as long as it runs.
    return descriptor;
}

// The first by name, since a directory is listed in no fixed order. Names compare as text, so
// `10.scene` comes before `2.scene`. Subfolders are not searched.
std::shared_ptr<SceneAsset> ReadFirstScene(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".scene") paths.insert(entry.path());
    }
    if (paths.empty()) throw IoError(Format("the app folder {0} holds no .scene file", folder));
    const auto& path = *paths.begin();
    return std::static_pointer_cast<SceneAsset>(
        Asset::DecodeAs(TypeOf<SceneAsset>(), {path, Files::Read(path), AppResources::source()}));
}

}  // namespace

// Members are initialised in the order the class declares them, so `options_` must stay first:
// FillHost sets the host folders that the lock and the window's title read.
Player::Player(PlayerOptions options)
    : options_(FillHost(std::move(options))),
      dataFolderLock_(LockDataFolder(Application::host().persistentFolder)),
      window_(fs::path(Application::host().appFolder).filename(), options_.size,
              options_.isHeadless ? WindowMode::Offscreen : WindowMode::Shown),
      mixer_(options_.isHeadless ? MixerMode::Silent : MixerMode::Audible) {
    Rendering::SetDrawsEveryFrame(!options_.isHeadless);
    // A broken font ends the run here, instead of leaving every label blank.
    Font::standard();
    ReadFirstScene(Application::host().appFolder)->Load();
}

Player::~Player() {
    // Runs before the members are destroyed, so the engine shuts down while window, mixer and lock
    // still exist.
    Engine::Shutdown();
}

bool Player::Run() {
    // The clock starts here, so time spent loading does not count towards the first frame.
    lastFrame_ = due_ = std::chrono::steady_clock::now();
    // A limit of 0 steps no frame, and a negative one is never reached.
    for (std::int64_t frame = 0; frame != options_.frames && !Application::isQuitting(); ++frame) {
        Step(AwaitFrame());
    }
    if (options_.screenshot) SaveScreenshot(*options_.screenshot);
    return !Application::hasFailed();
}

void Player::Step(float seconds) {
    window_.PumpEvents();
    Engine::Step(seconds);
    if (!options_.isHeadless) window_.Present();
}

void Player::SaveScreenshot(const std::string& path) {
    Files::Replace(path, PictureFiles::EncodePng(Rendering::TakeScreenshot()));
}

float Player::AwaitFrame() {
    using namespace std::chrono;
    if (!options_.isUncapped) {
        const int rate = Clock::targetFrameRate() > 0 ? Clock::targetFrameRate() : defaultFrameRate;
        // Stepping from the last due time keeps the average rate steady, at about 16.7 ms for 60 a
        // second. A late frame moves it up to now, so lost time is not made up by a burst of short
        // frames.
        due_ = std::max(due_ + nanoseconds(1s) / rate, steady_clock::now());
        std::this_thread::sleep_until(due_);
    }
    const auto before = std::exchange(lastFrame_, steady_clock::now());
    // A pause of 2 s is reported as 0.25 s.
    return std::min(duration<float>(lastFrame_ - before).count(), longestFrame);
}

}  // namespace Orvane
