/*
 * Logs one greeting from the entry point that the module exports.
 */
#include "orvane/engine/host/log.h"
#include "orvane/engine/modules/module.h"

namespace Game {

struct GameEntry {
    static void Run() { Orvane::Log::Info("Hello"); }
};
ORVANE_EXPORT(GameEntry, Run);

}  // namespace Game
