#include "orvane/net/reachability/net_manager.h"

#include "orvane/engine/host/clock.h"

namespace Orvane::Net {

ORVANE_REGISTER(NetManager);

Core::AsyncProcess NetManager::Init(Core::AsyncProcess process) {
    curNetState_ = Application::reachability();
    return process;
}

void NetManager::OnFrame() {
    timer_ += Clock::deltaTime();
    if (timer_ < checkInterval_) return;
    timer_ = 0;
    const auto state = Application::reachability();
    if (curNetState_.exchange(state) != state) onNetSateChanged_(state);
}

}  // namespace Orvane::Net
