// Known to both the tests and the modules that they load.
#pragma once

#include "orvane/base/reflection/reflect.h"
#include "orvane/core/managers/singleton.h"

namespace Orvane::Testing {

struct Award {
    int points = 0;
    ORVANE_DESCRIBE(Award, (), (points));
};

struct ScoreKeeper : Core::Singleton<ScoreKeeper> {
    int score = 0;
    Value lastAward;
};

}  // namespace Orvane::Testing
