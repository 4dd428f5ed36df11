/*
 * Runs delays, queues, parallel nodes and time lines through frames of chosen length and compares
 * the letters their callbacks leave in one shared string. A node is given its actions, callbacks
 * and repeat count first; Run then starts it, often with letters before the first frame, and
 * StepFrames drives the rest. The string thus shows which callbacks ran, how often and in what
 * order, also when a callback pauses, restarts or disposes its own node.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "orvane/gameplay/actions/action_executer.h"

#include "support/frames.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using Testing::StepFrames;

// Note's callbacks keep a pointer to the fixture and append to `trace`, so it must outlive
// whatever runs them; a test with several cases clears `trace` before each.
struct Actions : testing::Test {
    Action<> Note(char letter) {
        return [this, letter] { trace += letter; };
    }
    auto Do(char letter) { return CustomAction::Allocate(Note(letter)); }

    std::string trace;
};

TEST_F(Actions, ADelayReportsItsShareAndFinishesOnce) {
    std::vector<float> shares;
    const auto delay = DelayAction::Allocate(2, [&](float r) { shares.push_back(r); }, Note('f'));
    // Each step is 0.5 of 2 s: the fourth reaches the end, and the fifth still answers true but
    // calls nothing, so there are four shares and one 'f'.
    for (const bool isDone : {false, false, false, true, true}) {
        EXPECT_EQ(delay->Execute(0.5f), isDone);
    }
    EXPECT_THAT(shares, ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(trace, "f");
    for (const float length : {0.f, -1.f}) EXPECT_TRUE(DelayAction::Allocate(length)->Execute(1));

    // An hour of steps of 1/60 s, each counted as 0.0166666675 s, which the end allows for.
    const auto hour = DelayAction::Allocate(3600);
    // Starts at 1 because the call that ends the loop is a step too: 3600 * 60 = 216,000.
    int steps = 1;
    while (!hour->Execute(Testing::frameLength)) ++steps;
    EXPECT_EQ(steps, 216'000);
}

TEST_F(Actions, AQueueRepeatsAndLivesWithoutAHolder) {
    auto node = ActionExecuter::QueueNode();
    const std::weak_ptr watched = node;
    const auto delay = DelayAction::Allocate(1, Note('d'));
    node->Append({Do('a'), delay, Do('b')}).SetBegin(Note('<')).SetFinish(Note('>'));
    node->SetRepeat(3).Run();
    // The test gives up its own hold on the node while the delay is under way; the running node
    // has to stay alive without it until the last pass ends.
    node.reset();
    EXPECT_EQ(trace, "<a");
    StepFrames(10, 0.5f);
    // Begin and finish run once around all three passes, not in each. A pass waits 1 s, which is
    // two frames of 0.5 s, so ten frames are more than enough.
    EXPECT_EQ(trace, "<adbadbadb>");
    EXPECT_TRUE(delay->Disposed());
    EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, PassesThatTakeNoFrameDoNotRecurse) {
    using Make = Delegate<std::shared_ptr<Node>()>;
    for (const Make& make : {Make(&ActionExecuter::SingleNode), Make(&ActionExecuter::QueueNode),
                             Make(&ActionExecuter::ParallelNode)}) {
        trace.clear();
        // All passes run inside Run, without a frame; one nested call for each would make the
        // stack 50,000 deep.
        make()->Append(Do('a')).SetRepeat(50'000).Run();
        EXPECT_EQ(trace.size(), 50'000u);

        trace.clear();
        const auto node = make();
        // Endless passes go one to a frame instead: one in Run and one in each of two frames give
        // "aaa", and nothing follows Dispose.
        node->Append(Do('a')).SetRepeat(Node::endless).Run();
        StepFrames(2);
        node->Dispose();
        StepFrames(2);
        EXPECT_EQ(trace, "aaa");
    }
}

TEST_F(Actions, VeryManyPassesThatTakeNoFrameGoOnInTheNextFrame) {
    // All in one frame, these would stall it for an hour.
    const auto node = ActionExecuter::SingleNode();
    node->Append(Do('a')).SetRepeat(std::numeric_limits<int>::max()).Run();
    // Run stops at the limit, and the next frame goes on with a full limit of its own, hence twice
    // the number.
    EXPECT_EQ(trace.size(), std::size_t{Node::mostPassesAFrame});
    StepFrames(1);
    EXPECT_EQ(trace.size(), std::size_t{2 * Node::mostPassesAFrame});
    node->Dispose();
    StepFrames(1);
    EXPECT_EQ(trace.size(), std::size_t{2 * Node::mostPassesAFrame});
}

TEST_F(Actions, ACallbackMayPauseOrDisposeItsNode) {
    const auto node = ActionExecuter::QueueNode();
    // Pause holds the queue between two actions, so 'a' waits for UnPause. Dispose then drops both
    // 'b' and the finish callback.
    node->Append({CustomAction::Allocate({node, &QueueNode::Pause}), Do('a'),
                  CustomAction::Allocate({node, &QueueNode::Dispose}), Do('b')});
    node->SetFinish(Note('>')).Run();
    StepFrames(2);
    EXPECT_EQ(trace, "");
    node->UnPause();
    StepFrames(2);
    EXPECT_EQ(trace, "a");
}

TEST_F(Actions, ARepeatedParallelNodeStepsEachActionOncePerFrame) {
    int steps = 0;
    const auto slow = DelayAction::Allocate(3, [&](float) { ++steps; }, Note('s'));
    // Makes the last frame 1 s long, so that the step taken inside Run counts 1 s as well.
    StepFrames(1, 1);
    ActionExecuter::ParallelNode()->Append({slow, Do('a')}).SetFinish(Note('>')).SetRepeat(3).Run();
    StepFrames(5, 1);
    EXPECT_EQ(trace, "asasa");
    StepFrames(1, 1);
    // A finished pass is followed by the next in the same frame: with Run as step 0, the passes
    // cover steps 0 to 2, 2 to 4 and 4 to 6, with three delay steps each, nine in all.
    EXPECT_EQ(trace, "asasas>");
    EXPECT_EQ(steps, 9);
}

TEST_F(Actions, AParallelNodeCountsDisposedAndAnnouncedActions) {
    const auto never = [] { return UntilAction::Allocate([] { return false; }); };
    const ActionList actions{never(), never(), never()};
    ActionExecuter::ParallelNode()->Append(actions).SetFinish(Note('>')).Run();
    // A disposed action counts as ended, and one both finished and disposed counts once: counted
    // twice, these two would make three and end the node early.
    actions[0]->Dispose();
    actions[1]->Finish();
    actions[1]->Dispose();
    StepFrames(2);
    EXPECT_EQ(trace, "");
    actions[2]->Finish();
    EXPECT_EQ(trace, ">");
}

TEST_F(Actions, AnActionThatRestartsItsNodeIsFreshForTheNewPass) {
    using Make = Delegate<std::shared_ptr<Node>()>;
    for (const Make& make :
         {Make(&ActionExecuter::SingleNode), Make(&ActionExecuter::QueueNode),
          Make(&ActionExecuter::ParallelNode), Make(&ActionExecuter::TimeLineNode)}) {
        trace.clear();
        const auto node = make();
        int asks = 0;
        // Done at its second ask in each pass; in the first it restarts its node then.
        node->Append(UntilAction::Allocate([&] {
            trace += 'a';
            const bool isDone = ++asks % 2 == 0;
            // The true returned from this call belongs to the pass that was given up. Were it
            // counted for the new one, the node would finish without asks 3 and 4.
            if (asks == 2) node->RunAgain();
            return isDone;
        }));
        node->SetFinish(Note('>')).Run();
        StepFrames(6);
        EXPECT_EQ(trace, "aaaa>");
    }
}

TEST_F(Actions, ACallbackMayRestartOrDisposeItsNode) {
    using Make = Delegate<std::shared_ptr<Node>()>;
    const Make single(&ActionExecuter::SingleNode);
    const Make queue(&ActionExecuter::QueueNode);
    const Make parallel(&ActionExecuter::ParallelNode);
    const Make line(&ActionExecuter::TimeLineNode);
    struct Case {
        Make make;
        char at;  // a, b: the actions' callbacks; d: the delay's finish; >: the node's finish.
        bool isRestart;
        std::string expected;
    };
    // A restart goes back to the first action without a second '<': {queue, 'd'} gives a, d, then
    // a, d, b, >. The single node runs only the first of its three actions, so neither 'd' nor 'b'
    // appears there.
    const Case cases[] = {
        {single, 'a', true, "<aa>"},        {single, '>', true, "<a>a>"},
        {queue, 'd', true, "<adadb>"},      {queue, '>', true, "<adb>adb>"},
        {queue, 'd', false, "<ad"},         {parallel, 'd', true, "<abdabd>"},
        {parallel, '>', true, "<abd>abd>"}, {parallel, 'd', false, "<abd"},
        {line, 'd', true, "<abdabd>"},      {line, '>', true, "<abd>abd>"},
    };
    for (const auto& [make, at, isRestart, expected] : cases) {
        trace.clear();
        const auto node = make();
        bool hasActed = false;
        const auto hook = [&](char letter) -> Action<> {
            return [&, letter] {
                trace += letter;
                // Only the first hit on `at` acts; without `hasActed` the restarted node would
                // meet the same letter and restart again and again.
                if (letter != at || std::exchange(hasActed, true)) return;
                if (isRestart) {
                    node->RunAgain();
                } else {
                    node->Dispose();
                }
            };
        };
        node->Append({CustomAction::Allocate(hook('a')), DelayAction::Allocate(0.5f, hook('d')),
                      CustomAction::Allocate(hook('b'))});
        node->SetBegin(hook('<')).SetFinish(hook('>')).Run();
        StepFrames(8, 0.25f);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(Actions, ATimeLineCountsEveryDelayFromItsStart) {
    const auto node = ActionExecuter::TimeLineNode();
    // Delays are measured from the start of the line, not from the entry before: 'a' at 0.5 s
    // comes before 'b' at 1 s though appended later. Entries that run in the same frame keep the
    // order of appending, hence "an".
    node->Append(1, Do('b')).Append(0.5f, Do('a')).Append(2, Do('c')).SetFinish(Note('>'));
    node->Append(NAN, Do('n')).Run();  // As soon as at 0.
    for (const auto* expected : {"an", "anb", "anb", "anbc>"}) {
        StepFrames(1, 0.5f);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(Actions, SomeNodesNeverFinish) {
    const auto action = Do('a');
    // Of the three nodes without actions only the queue finishes. A repeat of -2 runs 'a' once,
    // then leaves the single node unfinished and its action undisposed.
    ActionExecuter::QueueNode()->SetFinish(Note('q')).Run();
    ActionExecuter::ParallelNode()->SetFinish(Note('p')).Run();
    ActionExecuter::TimeLineNode()->SetFinish(Note('t')).Run();
    ActionExecuter::SingleNode()
        ->Append({action, Do('b')})
        .SetFinish(Note('s'))
        .SetRepeat(-2)
        .Run();
    StepFrames(3);
    EXPECT_EQ(trace, "qa");
    EXPECT_FALSE(action->Disposed());
}

}  // namespace
}  // namespace Orvane
