/*
 * Makes a test module that logs while its statics are set up, registers a type derived from the
 * host's Award, and exports one method that scores and one that throws. ORVANE_ASSEMBLY and POINTS
 * are set from outside, so one source can serve several modules.
 */
#include "orvane/base/reflection/registry.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/modules/module.h"

#include "score_keeper.h"

namespace Game {

using namespace Orvane;
using namespace Orvane::Testing;

const bool hasStarted = (Log::Info(ORVANE_ASSEMBLY " is starting"), true);

struct Medal : Award {};
ORVANE_REGISTER(Medal);

struct GameEntry {
    static void Run() {
        ScoreKeeper::Instance().score += POINTS;
        ScoreKeeper::Instance().lastAward = Award{POINTS};
    }
    static void Fail() { throw RangeError("from the module"); }
};
ORVANE_EXPORT(GameEntry, Run);
ORVANE_EXPORT(GameEntry, Fail);

}  // namespace Game
