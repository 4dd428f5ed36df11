#include "orvane/content/config/app_config.h"

#include "orvane/engine/host/application.h"

namespace Orvane::Config {

std::shared_ptr<AppConfig> AppConfig::entity;

AppConfig& AppConfig::Loaded() {
    if (!entity) throw NullError(Format("{0} has not been read yet", assetName));
    return *entity;
}

std::string AppConfig::GetConfigSavePath() {
    return Application::host().builtInFolder + "/Configs/" + assetName;
}

}  // namespace Orvane::Config
