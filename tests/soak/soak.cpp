// orvane-soak: plays the sample with seeded random input, and fails on an error in the log, on
// steady growth, or on a screen that nothing leads out of. Under LeakSanitizer the exit also
// checks for leaks.
#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <span>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "orvane/base/text/format.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/controls/control.h"
#include "orvane/engine/controls/toggle.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/input/input.h"
#include "orvane/engine/scene/world.h"
#include "orvane/platform/player/player.h"

#include "support/frames.h"
#include "support/http_server.h"
#include "support/staged_sample.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Orvane::Soak {
namespace {

using namespace Testing;
using Random = std::mt19937_64;

/// Where the player has been: a screen counts as reached while its object is shown. The control of
/// that name leads there.
struct Screen {
    const char* name;
    const char* shown;
    const char* control;
};
constexpr Screen screens[] = {
    {"agreement", "Agreement/Card", "Box"},
    {"tutorial", "Welcome/Card", "Close"},
    {"home", "Home/Daily", "Back"},
    {"daily", "Notices/Top/Red", "Daily"},
    {"bag", "Bag/Back", "Bag"},
    {"settings", "Settings/Back", "Settings"},
    {"letters", "PopLetter", "Letters"},
    {"arena", "Hero", "Arena"},
};
/// What takes the input while a panel or pop-up comes or goes; none may stay for long.
constexpr const char* covers[] = {"Overlays/Mask", "Overlays/BlackMask", "Loading/Normal"};
constexpr int longestCover = 600;
/// How long a press may take to change what is shown before a cover goes up: a panel that is new
/// is made first, over some frames.
constexpr int answerFrames = 40;
/// Between two probes of whether a way out is still open.
constexpr int probeEvery = 1500;

std::int64_t Pick(Random& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

std::int64_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

/// Kept to its last lines by design, and filled whenever a tap happens to open it. Its objects are
/// not counted, and its memory is measured only from after it was first opened.
constexpr std::string_view logConsole = "LogConsole";
constexpr const char* openLogConsole = "LogConsole/Sheet/View";

/// Every object, active or not, by its path, but for the log console's.
std::map<std::string, int> SceneObjects() {
    std::map<std::string, int> objects;
    for (const auto* root : World::Get().roots()) {
        if (root->name() == logConsole) continue;
        for (const auto* transform : root->GetComponentsInChildren<Transform>(true)) {
            std::string path = transform->name();
            for (const auto* parent = transform->parent(); parent; parent = parent->parent()) {
                path = parent->name() + "/" + path;
            }
            ++objects[path];
        }
    }
    return objects;
}

/// The paths with more objects in `after` than in `before`.
std::string MoreIn(const std::map<std::string, int>& after,
                   const std::map<std::string, int>& before) {
    std::string more;
    for (const auto& [path, count] : after) {
        const auto earlier = before.contains(path) ? before.at(path) : 0;
        if (count > earlier) more += Format("\n  {0} more of {1}", count - earlier, path);
    }
    return more;
}

/// What the player can press now. One outside every canvas, as in a panel that is still being
/// made, is neither drawn nor reached.
std::vector<Control*> ShownControls() {
    std::vector<Control*> controls;
    for (const auto* root : World::Get().roots()) {
        if (!root->isActive()) continue;
        for (auto* control : root->GetComponentsInChildren<Control>()) {
            if (control->AcceptsInput() && control->transform().GetComponentInParents<Canvas>())
                controls.push_back(control);
        }
    }
    return controls;
}

/// Whether a press at the control's centre reaches it, and not a panel or a developer's overlay
/// above it.
bool IsReachable(const Control& control) {
    const auto* hit = TopGraphicAt(Vector2(control.transform().position()));
    return hit && hit->transform().IsChildOf(control.transform());
}

bool IsCovered() {
    return std::ranges::any_of(covers, [](const char* cover) { return SceneObject::Find(cover); });
}

/// The controls by their paths, which change whenever a panel or pop-up comes or goes.
std::string PathOf(const Control& control) {
    const auto* parent = control.transform().parent();
    return (parent ? parent->name() + "/" : "") + control.name();
}

/// With its state: a toggle's, and what of its own it shows, as a box does its tick.
std::string StateOf(const Control& control) {
    std::string state = PathOf(control);
    if (const auto* toggle = dynamic_cast<const Toggle*>(&control)) {
        state += toggle->isOn() ? " on" : " off";
    }
    for (const auto* child : control.transform().children()) {
        if (child->sceneObject().isActive()) state += " +" + child->name();
    }
    return state;
}

std::set<std::string> View() {
    std::set<std::string> view;
    for (const auto* control : ShownControls()) view.insert(StateOf(*control));
    return view;
}

struct Checkpoint {
    int frame;
    std::map<std::string, int> objectsByPath;
    std::int64_t objects;
    std::int64_t heapBytes;
};

class Soak {
public:
    Soak(int frames, std::uint64_t seed) : frames_(frames), random_(seed) {
        server_.ServeFolder(sample_.serverFolder());
        sample_.Publish(server_.port());
        player_.emplace(PlayerOptions{.appFolder = sample_.appFolder(),
                                      .dataFolder = sample_.dataFolder(),
                                      .isHeadless = true,
                                      .network = Reachability::Lan});
        if (!StepUntil([&] { return isOpen_ || Application::hasFailed(); }) ||
            Application::hasFailed()) {
            throw Error("The sample did not open");
        }
    }

    /// Raises an Error for the first fault.
    void Run() {
        const int warmUp = frames_ / 10;
        const int checkEvery = std::max(frames_ / 20, probeEvery);
        while (frame_ < frames_) {
            Act();
            if (frame_ >= nextProbe_) {
                nextProbe_ = frame_ + probeEvery;
                Probe();
            }
            if (frame_ >= warmUp && frame_ >= nextCheckpoint_) {
                nextCheckpoint_ = frame_ + checkEvery;
                TakeCheckpoint();
            }
            if (std::scoped_lock lock(logMutex_); !firstError_.empty()) {
                throw Error(Format("Frame {0}: {1}", frame_, firstError_));
            }
        }
        CheckGrowth();
        // A short run need not find its way everywhere.
        for (const auto& screen : screens) {
            if (!reached_.contains(screen.name) && frames_ >= 20000) {
                throw Error(
                    Format("In {0} frames the player never reached the {1}", frames_, screen.name));
            }
        }
    }

    void Report() const {
        std::cout << Format("{0} frames; reached", frames_);
        for (const auto& [name, frames] : reached_) std::cout << Format(" {0} {1},", name, frames);
        std::cout << Format(" {0} warnings\n", warnings_.load());
        for (const auto& point : checkpoints_) {
            std::cout << Format("  frame {0}: {1} objects, {2} KiB on the heap{3}\n", point.frame,
                                point.objects, point.heapBytes / 1024,
                                point.frame > lastNewScreen_ ? "" : " (before the last new place)");
        }
    }

private:
    /// One frame, and the watch over what it shows.
    void Step() {
        StepFrames();
        ++frame_;
        // At every frame, since the player may leave a screen within a few.
        for (const auto& screen : screens) {
            if (!SceneObject::Find(screen.shown)) continue;
            if (!reached_.contains(screen.name)) lastNewScreen_ = frame_;
            ++reached_[screen.name];
        }
        if (frame_ % 10 != 0) return;
        if (!hasOpenedLog_ && SceneObject::Find(openLogConsole)) {
            hasOpenedLog_ = true;
            lastNewScreen_ = frame_;
        }
        for (const auto* cover : covers) {
            auto& since = coveredSince_[cover];
            if (!SceneObject::Find(cover)) {
                since = -1;
            } else if (since < 0) {
                since = frame_;
            } else if (frame_ - since > longestCover) {
                throw Error(Format("Frame {0}: {1} has been up for {2} frames", frame_, cover,
                                   frame_ - since));
            }
        }
    }
    void Step(int frames) {
        for (int i = 0; i < frames && frame_ < frames_; ++i) Step();
    }

    void Tap(Vector2 position) {
        Input::Inject::TouchDown(0, position);
        Step(static_cast<int>(Pick(random_, 1, 4)));
        Input::Inject::TouchUp(0, position);
    }
    void Press(Key key, int frames) {
        Input::Inject::KeyDown(key);
        Step(frames);
        Input::Inject::KeyUp(key);
    }
    void Back() { Press(Key::Back, 1); }

    /// Taps a control; those that lead where the player has not been are likelier.
    bool TapControl() {
        const auto controls = ShownControls();
        if (controls.empty()) return false;
        std::vector<double> weights;
        for (const auto* control : controls) {
            const bool leadsOn = std::ranges::any_of(screens, [&](const Screen& screen) {
                return !reached_.contains(screen.name) && control->name() == screen.control;
            });
            weights.push_back(leadsOn ? 8 : 1);
        }
        const auto chosen =
            std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_);
        Tap(Vector2(controls[chosen]->transform().position()));
        return true;
    }

    void Act() {
        const auto roll = Pick(random_, 1, 100);
        if (SceneObject::Find("Hero") && roll <= 50) {
            constexpr Key moves[] = {Key{'w'},  Key{'a'},   Key{'s'}, Key{'d'}, Key::Space,
                                     Key::Left, Key::Right, Key::Up,  Key::Down};
            Press(moves[Pick(random_, 0, std::size(moves) - 1)],
                  static_cast<int>(Pick(random_, 5, 90)));
        } else if (roll <= 8) {
            Back();
        } else if (roll <= 20 || !TapControl()) {
            Tap({static_cast<float>(Pick(random_, 0, 539)),
                 static_cast<float>(Pick(random_, 0, 959))});
        }
        Step(static_cast<int>(Pick(random_, 1, 40)));
    }

    /// Steps until nothing covers the screen. While a panel comes or goes the back key is refused
    /// and a tap meets the mask, so a press then proves nothing. Step fails on a cover that stays.
    void Settle() {
        while (IsCovered() && frame_ < frames_) Step();
    }

    /// Whether what is shown changes after a press, once what it started has come to rest.
    bool Changes(const std::set<std::string>& before) {
        for (int waited = 0; waited < answerFrames || IsCovered(); ++waited) {
            // A run that ends meanwhile tells nothing.
            if (View() != before || frame_ >= frames_) return true;
            Step();
        }
        return View() != before;
    }

    /// Fails when neither the back key nor any control within reach changes what is shown.
    void Probe() {
        Settle();
        const auto before = View();
        // In a text field the first press only ends the typing.
        for (int presses = 0; presses < 2; ++presses) {
            Back();
            if (Changes(before)) return;
        }
        for (const Handle<Control> control : ShownControls()) {
            if (!control || !IsReachable(*control)) continue;
            Tap(Vector2(control->transform().position()));
            if (Changes(before)) return;
        }
        std::string shown;
        for (const auto* control : ShownControls()) {
            shown += " " + PathOf(*control) + (IsReachable(*control) ? "" : " (out of reach)");
        }
        throw Error(Format("Frame {0}: nothing leads away from what is shown:{1}", frame_, shown));
    }

    /// Measured on the home screen, with nothing over it, so that one measure is like the next.
    void TakeCheckpoint() {
        for (int tries = 0; tries < 12; ++tries) {
            Settle();
            const auto before = View();
            Back();
            if (!Changes(before)) break;
        }
        auto objects = SceneObjects();
        const auto count =
            std::accumulate(objects.begin(), objects.end(), std::int64_t{0},
                            [](auto sum, const auto& entry) { return sum + entry.second; });
        checkpoints_.push_back({frame_, std::move(objects), count, HeapBytes()});
    }

    /// Steady growth: more at the end than at the start, and still more than at the middle. It is
    /// measured from once the player has been everywhere the run goes, since the game keeps much
    /// of what it makes for a screen on the first visit.
    void CheckGrowth() const {
        const auto start = std::ranges::find_if(
            checkpoints_, [&](const Checkpoint& point) { return point.frame > lastNewScreen_; });
        const std::span<const Checkpoint> measured(start, checkpoints_.end());
        if (measured.size() < 4) return;
        const auto& first = measured.front();
        const auto& middle = measured[measured.size() / 2];
        const auto& last = measured.back();
        const auto grows = [&](auto measure, std::int64_t slack) {
            return measure(last) - measure(first) > slack &&
                   measure(last) - measure(middle) > slack / 2;
        };
        if (grows([](const Checkpoint& point) { return point.objects; }, 50)) {
            throw Error(Format("The scene grew from {0} to {1} objects:{2}", first.objects,
                               last.objects, MoreIn(last.objectsByPath, first.objectsByPath)));
        }
        if (grows([](const Checkpoint& point) { return point.heapBytes; }, 4 << 20)) {
            throw Error(Format("The heap grew from {0} to {1} KiB", first.heapBytes / 1024,
                               last.heapBytes / 1024));
        }
    }

    const int frames_;
    Random random_;
    StagedSample sample_;
    HttpServer server_;
    std::atomic<bool> isOpen_ = false;
    std::atomic<int> warnings_ = 0;
    std::mutex logMutex_;
    std::string firstError_;
    /// Keeps no line, so that the watch itself does not grow.
    Log::Sink sink_{[this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(logMutex_);
        isOpen_ = isOpen_ || line == "Lantern Vale is open";
        if (level == LogLevel::Warning) ++warnings_;
        if (level == LogLevel::Error && firstError_.empty()) firstError_ = line;
    }};
    std::optional<Player> player_;

    int frame_ = 0;
    int nextProbe_ = probeEvery;
    int nextCheckpoint_ = 0;
    std::map<std::string, int> reached_;
    /// When a screen, or the log console, was first shown, the last time that happened.
    int lastNewScreen_ = 0;
    bool hasOpenedLog_ = false;
    std::map<std::string, int> coveredSince_;
    std::vector<Checkpoint> checkpoints_;
};

}  // namespace
}  // namespace Orvane::Soak

int main(int argc, char** argv) try {
    CLI::App line("Plays the sample with seeded random input.", "orvane-soak");
    int frames = 100'000;
    std::uint64_t seed = std::random_device()();
    line.add_option("--frames", frames, "How many (100000)")->type_name("N");
    line.add_option("--seed", seed, "Replays an earlier run")->type_name("N");
    line.add_flag_callback("--log", &Orvane::Core::LogUtil::Open, "Turn the framework's log on");
    CLI11_PARSE(line, argc, argv);

    std::cout << "orvane-soak: seed " << seed << std::endl;
    const auto start = std::chrono::steady_clock::now();
    Orvane::Soak::Soak soak(frames, seed);
    try {
        soak.Run();
    } catch (...) {
        soak.Report();
        throw;
    }
    soak.Report();
    std::cout << Orvane::Format(
        "{0:F0} s\n",
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
} catch (const std::exception& error) {
    std::cerr << "orvane-soak: " << error.what() << std::endl;
    return 1;
}
