#pragma once

#include "orvane/core/managers/singleton.h"
#include "orvane/engine/routines/task.h"

namespace Orvane::Version {

/// Reads the app's "appConfig.json" into AppConfig::entity.
class AppManager : public Core::Singleton<AppManager> {
public:
    using Singleton::Init;
    /// When the file cannot be read it reports the app's failure, and the process never completes.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

private:
    static Task<> ReadConfig(Core::AsyncProcess process);
};

}  // namespace Orvane::Version
