// A later edition of the sample's module, for the tests that deliver one by update.
#include "orvane/engine/host/log.h"
#include "orvane/engine/modules/module.h"

namespace Game {

struct GameEntry {
    static void Run() { Orvane::Log::Info("The patched game runs"); }
};

ORVANE_EXPORT(GameEntry, Run);

}  // namespace Game
