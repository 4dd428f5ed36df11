/*
 * Posts messages by object name and method, lets a frame pass to deliver each, and compares what
 * the object's receivers noted. The receivers are destroyed and added while the first message is
 * being handed round.
 */
#include "orvane/engine/plugin/plugins.h"

#include <gmock/gmock.h>

#include "orvane/engine/plugin/plugin_receiver.h"

#include "support/frames.h"
#include "support/log_capture.h"

namespace Orvane {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it hears under its name, then runs `onHeard`.
class Listener : public PluginReceiver {
public:
    void Listen(std::string name, std::vector<std::string>& heard) {
        Accept("Note", [this, name = std::move(name), &heard](const std::string& text) {
            // The note is taken before onHeard runs, since onHeard may destroy this listener and
            // its name with it.
            heard.push_back(name + ":" + text);
            if (onHeard) onHeard();
        });
    }

    Action<> onHeard;
};

TEST(Plugins, AMessageReachesTheReceiversPresentWhenItArrivedAndSkipsThoseGoneByTheirTurn) {
    LogCapture log;
    std::vector<std::string> heard;
    auto& object = SceneObject::Create("Bridge");
    auto& first = object.AddComponent<Listener>();
    auto& second = object.AddComponent<Listener>();
    auto& third = object.AddComponent<Listener>();
    first.Listen("first", heard);
    second.Listen("second", heard);
    third.Listen("third", heard);
    // During "a" the second listener goes before its turn and is skipped, and the added one came
    // too late for it. Both changes show in "b", which third and added hear.
    first.onHeard = [&] {
        DestroyImmediately(&first);
        DestroyImmediately(&second);
        object.AddComponent<Listener>().Listen("added", heard);
    };

    Plugins::PostMessage("Bridge", "Note", "a");
    StepFrames();
    Plugins::PostMessage("Bridge", "Note", "b");
    StepFrames();

    EXPECT_THAT(heard, ElementsAre("first:a", "third:a", "third:b", "added:b"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
}  // namespace Orvane
