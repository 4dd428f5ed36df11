#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orvane/core/managers/singleton.h"
#include "orvane/engine/routines/task.h"

namespace Orvane::Version {

/// Finds out whether the store has a newer app. Main thread only.
class VersionManager : public Core::Singleton<VersionManager> {
public:
    /// That of the local version file, which is at least the app's.
    std::string localVersion;
    /// Nothing when they could not be fetched, or not be read.
    std::optional<std::string> serverVersion;
    std::optional<std::string> updateNotice;

    using Singleton::Init;
    /// Completes also when the server cannot be reached.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    bool isGetServerVersion() const { return serverVersion && !serverVersion->empty(); }
    bool IsNeedGameVersionUpdate() const;
    /// Whether players can compare `text` with other versions: whole numbers between dots, after
    /// an optional "v".
    static bool IsVersion(std::string_view text);

    /// Makes the app's version the local one.
    void WriteToPersistentPath(const std::string& localPath);

private:
    Task<> Check(Core::AsyncProcess process);
    void ReadLocalVersion();
};

}  // namespace Orvane::Version
