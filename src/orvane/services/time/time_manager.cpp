/*
 * Keeps a clock that is set from a web time service and advances the frame timers. Once the
 * settings have loaded, a fetch repeats on empty answers and hands a filled one to ReadAnswer,
 * which stores the time in curTime_ and the matching real time in curTimeSince_. Frames with focus
 * then move both on together by whole seconds.
 */
#include "orvane/services/time/time_manager.h"

#include <cmath>

#include "orvane/content/config/kit_configs.h"
#include "orvane/content/config/protected_config.h"
#include "orvane/core/logging/log_util.h"
#include "orvane/net/http/http_helper.h"
#include "orvane/net/reachability/net_manager.h"
#include "orvane/services/time/time_task.h"

namespace Orvane::TimeKit {
namespace {

using Config::TimeConfig;
using Core::LogUtil;

constexpr std::string_view tag = "TimeSystem";

}  // namespace

ORVANE_REGISTER(TimeManager);

Core::AsyncProcess TimeManager::Init(Core::AsyncProcess process) {
    originalFixedDeltaTime_ = Clock::physicsStep();
    process.SetCompelete(false);
    const auto onLoaded = [this, process](const std::shared_ptr<TimeConfig>& config) {
        if (!config) return process.SetCompelete(true);
        TimeConfig::entity = config;
        Net::NetManager::Instance()->AddOnNetStateChangedListener(
            {this, &TimeManager::OnNetStateChanged});
        InitNetTime(process);
    };
    Config::LoadProtectedConfig<TimeConfig>(TimeConfig::assetName, {this, onLoaded},
                                            &TimeConfig::Read);
    return process;
}

void TimeManager::SetIsGetNetTime(bool isKnown) {
    // A clock set earlier is kept: curTimeSince_ stands still while the flag is off, so the next
    // OnTimeRun makes up for the gap.
    if (isKnown && curTime_ == DateTime()) SetClock(DeviceTime());
    isGetNetTime_ = isKnown;
}

void TimeManager::SetTimeScale(float scale) {
    // From a scale of 1 and a step of 0.02, two calls with 2 give 4 and 0.08: the scale builds on
    // the last one, the step on the original.
    Clock::SetTimeScale(Clock::timeScale() * scale);
    // While time stands there are no steps, and a step of 0 would mean endlessly many.
    const float step = originalFixedDeltaTime_ * Clock::timeScale();
    if (step > 0) Clock::SetPhysicsStep(step);
}

void TimeManager::OnFrame() {
    TimeTask::Update();
    if (!focusStartTime_) OnTimeRun();
}

void TimeManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        focusStartTime_ = Clock::realTime();
        LogUtil::LogFormat(tag, "记录基准时间 {0}", static_cast<float>(*focusStartTime_));
    } else if (const auto lostAt = std::exchange(focusStartTime_, std::nullopt)) {
        LogUtil::LogFormat(tag, "获取到焦点 根据基准时间计算补偿时间= {0} + {1}", curTime_,
                           static_cast<float>(Clock::realTime() - *lostAt));
        OnTimeRun();
    }
}

void TimeManager::OnNetStateChanged(Reachability) {
    InitNetTime({});
}

Task<> TimeManager::InitNetTime(Core::AsyncProcess process) {
    // A network change during a wait starts no second loop; that call completes its process at
    // once.
    if (!isGetNetTime_ && !isFetching_ && Net::NetManager::Instance()->isNet()) {
        isFetching_ = true;
        const auto config = TimeConfig::entity;
        while (currentRetry_ < config->maxRetries) {
            const auto answer =
                co_await HttpHelper::GetAsync(config->url, {"application/json", 10});
            if (!answer.empty()) {
                ReadAnswer(answer);
                break;
            }
            ++currentRetry_;
            co_await Delay(config->retryInterval);
            LogUtil::LogWarningFormat(tag, "获取网络时间失败，正在进行第 {0} 次重试",
                                      currentRetry_);
        }
        isFetching_ = false;
    }
    process.SetCompelete(true);
}

void TimeManager::ReadAnswer(const std::string& answer) {
    try {
        SetClock(DateTime::Parse(Core::JsonUtil::ToObject<TimeData>(answer).data.currentTime));
    } catch (const Error&) {
        return LogUtil::LogWarningFormat(tag, "获取网络时间异常,task.Result={0}", answer);
    }
    // Set before the listeners run, so that NetTime already gives them the fetched time.
    isGetNetTime_ = true;
    Log::Guarded("A listener of onGetNetTime", onGetNetTime);
    LogUtil::LogFormat(tag, "获取网络时间成功,curTime:{0}", curTime_);
}

void TimeManager::SetClock(DateTime time) {
    curTime_ = time;
    curTimeSince_ = Clock::realTime();
}

void TimeManager::OnTimeRun() {
    // Measured, not counted by a repeating timer, which drops what a frame overshoots.
    const double seconds = std::floor(Clock::realTime() - curTimeSince_ + 1e-6);
    if (!isGetNetTime_ || seconds < 1) return;
    // After 2.7 seconds both move by 2, and the 0.7 stays for a later frame. A long absence brings
    // one event with the final time, not one per second.
    curTimeSince_ += seconds;
    curTime_ = curTime_.AddSeconds(seconds);
    onSecondRunning(curTime_);
}

}  // namespace Orvane::TimeKit
