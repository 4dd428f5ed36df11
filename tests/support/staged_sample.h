#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Orvane::Testing {

/// Paths in the source tree and in the build that this program belongs to.
std::string InSource(std::string_view path);
std::string InBuild(std::string_view path);

/// The sample as scripts/stage writes it, and one device that has its app installed.
class StagedSample {
public:
    using Words = std::vector<std::string>;

    StagedSample();

    /// Publishes a version; the options go to `orvane-pack build`. The first call also installs the
    /// app, which later ones leave as it is. Raises an error with the script's output.
    void Publish(int port, const Words& options = {});

    /// Starts the real player: headless, with its log on, and with a network unless told otherwise.
    ChildProcess Play(const Words& options = {}, const std::string& network = "lan") const {
        return ChildProcess(PlayCommand(options, network));
    }
    /// The command line that Play runs, for a caller that puts something before it.
    Words PlayCommand(const Words& options = {}, const std::string& network = "lan") const;

    /// There from the start, so that a server can be given it before the port is known.
    std::string serverFolder() const { return folder_ / "stage/server"; }
    std::string appFolder() const { return folder_ / "app"; }
    std::string dataFolder() const { return folder_ / "data"; }

private:
    TempFolder folder_;
};

}  // namespace Orvane::Testing
