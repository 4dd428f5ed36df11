/*
 * Builds a tutorial from its JSON record and carries it through its steps. The constructor fills
 * the queue and makes the trigger; Start then takes the first step. A step that ends calls back
 * StopCurStep and then, at once or after its delay, NextStep, until the queue is empty and Stop
 * records the guide as finished. state_ moves forward only, and repeated or late calls are turned
 * away by it. Listeners and the steps' Start run through Attempt, so their errors do not break the
 * chain.
 */
#include "orvane/ui/guide/guide_object.h"

#include "orvane/base/lifetime/immortal.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/save_config.h"
#include "orvane/core/conversion/type_extender.h"
#include "orvane/core/json/json_util.h"
#include "orvane/core/types/type_util.h"
#include "orvane/engine/host/engine.h"
#include "orvane/engine/storage/retried_write.h"
#include "orvane/ui/guide/button_click_guide.h"
#include "orvane/ui/guide/guide_manager.h"
#include "orvane/ui/guide/step_kinds.h"
#include "orvane/ui/panels/ui_manager.h"

namespace Orvane::UIKit {
namespace {

using Core::LogUtil;

constexpr std::string_view tag = "GuideObject";

/// Keeps an error from leaving the guide half-way, with the top mask over the game.
bool Attempt(int guideId, std::string_view what, const auto& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogUtil::LogErrorFormat(tag, "Guide {0}, {1}: {2}", guideId, what,
                                MessageOf(std::current_exception()));
        return false;
    }
}

// The short name is completed with the game's namespace: "LevelTrigger" under "Game" is looked up
// as "Game.LevelTrigger". The class is constructed from this one argument.
template <class T>
std::shared_ptr<T> MakeGameClass(const std::string& shortName, Value argument) {
    const auto& app = Config::AppConfig::Loaded();
    return Core::TypeUtil::CreateInstance<T>(app.gameAssembly, app.gameNameSpace + "." + shortName,
                                             Values{std::move(argument)});
}

template <class Step>
std::shared_ptr<IGuideStep> Make(const Value& element) {
    return std::make_shared<Step>(FromData<typename Step::Record>(element));
}

std::shared_ptr<IGuideStep> MakeStep(const Value& element) {
    const auto members = element.As<ValueMap>();
    const auto* type = members.Find("type");
    if (!type) throw FormatError("It has no type");

    switch (Core::TypeExtender::ToEnum<GuideStepType>(type->ToString())) {
        case GuideStepType::ButtonClick: return Make<ButtonClickGuide>(element);
        case GuideStepType::PopWin: return Make<PopWinGuide>(element);
        case GuideStepType::Talk: return Make<TalkGuide>(element);
        case GuideStepType::TextTip: return Make<TextTipGuide>(element);
        case GuideStepType::ReceiveEvent: return Make<ReceiveEventGuide>(element);
        case GuideStepType::WaitSecond: return Make<WaitSecondGuide>(element);
        // The whole record is handed over, not just customArgs, so the game's class also gets
        // common fields such as delay.
        case GuideStepType::Custom: {
            const auto config = FromData<CustomGuideConfig>(element);
            return MakeGameClass<IGuideStep>(config.customScript, config);
        }
    }
    throw FormatError(Format("There is no type {0}", type->ToString()));
}

std::shared_ptr<DataKit::Table<PlayerGuideData>> FinishedGuides() {
    auto* db = DataKit::DBManager::GetDB(Config::SaveConfig::Save_PlayerGuideData);
    return db ? db->GetTable<PlayerGuideData>() : nullptr;
}

/// The write of the finished guides' records, which a full disk may fail: the guide ends all the
/// same, and its record is kept to be written a second later.
struct RecordsWrite {
    // The frame system keeps this, so the object must outlive it; Record therefore reaches it
    // through Immortal.
    RecordsWrite() {
        Engine::AddSystem(FrameStage::End, "Guide records", [this] {
            if (write.IsDue()) Try();
        });
    }

    void Try() {
        write.Try([] {
            if (const auto table = FinishedGuides()) table->Save(true);
        });
    }

    RetriedWrite write{
        "The guide is finished, but its record is not saved until a later try "
        "succeeds"};
};

}  // namespace

GuideObject::GuideObject(std::string_view json) {
    const auto config = Core::JsonUtil::ToObject<GuideConfig>(json);
    data = {config.id, config.triggerPredicate, config.triggerPredicateArgs, config.preID, {}};
    if (!config.steps.empty()) {
        // The number also counts steps that fail: if the second of three cannot be made, the log
        // says step 2 and the queue holds the first and the third. Json::Read is outside Attempt,
        // so its errors leave the constructor.
        for (int number = 0; const auto& element : Json::Read<Values>(config.steps)) {
            Attempt(data.id, Format("step {0}", ++number),
                    [&] { data.steps.push_back(MakeStep(element)); });
        }
    }
    MakeTrigger();
}

void GuideObject::MakeTrigger() {
    try {
        auto made = MakeGameClass<GuideTrigger>(data.triggerPredicate, data.triggerPredicateArgs);
        made->Init(made->args_);
        made->OwnerGuide = this;
        // Assigned last, so a failure above leaves trigger null and not half-made.
        trigger = std::move(made);
    } catch (...) {
        LogUtil::LogErrorFormat(tag, "无法创建实例：{0}", data.triggerPredicate);
    }
}

std::shared_ptr<IGuideStep> GuideObject::GetCurrentStep() {
    while (!data.steps.empty()) {
        auto step = std::move(data.steps.front());
        data.steps.pop_front();
        // A step that is done before its turn is dropped unannounced. When none is left,
        // curretnStep still holds the previous one.
        if (!step->isDone()) return curretnStep = step;
    }
    return nullptr;
}

void GuideObject::Start() {
    if (state_ == State::Running) return;
    const auto self = shared_from_this();
    const auto step = state_ == State::Waiting ? GetCurrentStep() : nullptr;
    // A guide that has stopped, or has no step left to do, closes the top mask that
    // GuideTrigger::RunTrigger opened just before.
    if (!step) {
        LogUtil::LogFormat(tag, "id={0}的新手引导已经完成了", data.id);
        // Not from under another guide that runs.
        if (!GuideManager::Instance().IsAnyGuideRunning()) UIManager::Instance()->CloseTopMask();
        return;
    }
    state_ = State::Running;
    LogUtil::LogFormat(tag, "开始执行新手引导 ID={0}", data.id);
    step->guide = this;
    Attempt(data.id, "a listener", [&] { onStart_(*this); });
    StartStep(*step);
    // The copy keeps the step alive if a listener ends it and the guide moves on.
    Attempt(data.id, "a listener", [&, current = curretnStep] { onStepStart_(*current); });
}

void GuideObject::NextStep() {
    // A step's delay timer can fire after the guide was stopped, and Stop itself gets here through
    // the current step's Stop.
    if (state_ == State::Stopped) return;
    if (data.steps.empty()) return Stop();
    UIManager::Instance()->OpenTopMask();
    DoNextStep();
}

void GuideObject::DoNextStep() {
    const auto self = shared_from_this();
    const auto step = GetCurrentStep();
    if (!step) return Stop();
    step->guide = this;
    Attempt(data.id, "a listener", [&] { onStepStart_(*step); });
    StartStep(*step);
}

void GuideObject::StartStep(IGuideStep& step) {
    if (step.isDone()) return;  // A listener has ended it already.
    LogUtil::LogFormat(tag, "开始执行引导步骤:{0}", step.name());
    // A step whose Start fails is stopped, which moves the guide on; otherwise it would wait for a
    // step that may never end.
    if (!Attempt(data.id, step.name(), [&] { step.Start(); })) step.Stop();
}

void GuideObject::StopCurStep() {
    const auto self = shared_from_this();
    if (const auto step = curretnStep) Attempt(data.id, "a listener", [&] { onStepStop_(*step); });
}

void GuideObject::Stop() {
    // The state changes first: curretnStep->Stop() below calls back NextStep, which must find the
    // guide stopped and not start another step.
    if (std::exchange(state_, State::Stopped) == State::Stopped) return;
    const auto self = shared_from_this();
    if (curretnStep && !curretnStep->isDone()) curretnStep->Stop();
    // Recorded before the listeners run, so that one which asks IsFinished gets the new answer.
    Attempt(data.id, "its record", [&] { Record(); });
    Attempt(data.id, "a listener", [&] { onStop_(*this); });
    if (trigger) Attempt(data.id, "its trigger", [&] { trigger->Dispose(); });
    ClearAllListener();
    LogUtil::LogFormat(tag, "教学结束:{0}", data.id);
    // A guide that a listener started meanwhile, the usual way to chain them, runs under both
    // masks now.
    if (GuideManager::Instance().IsAnyGuideRunning()) return;
    GuideManager::Instance().SetGuideMaskActive(false);
    UIManager::Instance()->CloseTopMask();
}

bool GuideObject::IsFinished() const {
    const auto table = FinishedGuides();
    return table && table->Where([&](const auto& row) { return row.guideID == data.id; });
}

void GuideObject::Record() const {
    const auto table = FinishedGuides();
    // A guide that is played again adds no second row.
    if (!table || IsFinished()) return;
    const auto row = std::make_shared<PlayerGuideData>();
    row->guideID = data.id;
    table->Insert(row);
    Immortal<RecordsWrite>().Try();
}

void GuideObject::ClearAllListener() {
    onStart_.Clear();
    onStop_.Clear();
    onStepStart_.Clear();
    onStepStop_.Clear();
}

}  // namespace Orvane::UIKit
