// What a guide file holds, and what is saved of a finished guide.
#pragma once

#include <string>

#include "orvane/base/reflection/reflect.h"
#include "orvane/base/time/date_time.h"
#include "orvane/services/saves/table.h"

namespace Orvane::UIKit {

struct GuideConfig {
    int id = 0;
    /// The short name of a GuideTrigger in the game module, and what that is made with.
    std::string triggerPredicate;
    std::string triggerPredicateArgs;
    /// A guide that comes first. Only a trigger that asks IsPreGuideDone heeds it.
    int preID = 0;
    /// A JSON array of step records, as text.
    std::string steps;

    ORVANE_DESCRIBE(GuideConfig, (), (id, triggerPredicate, triggerPredicateArgs, preID, steps));
};

struct PlayerGuideData : DataKit::ITableItem<PlayerGuideData> {
    int guideID = 0;
    DateTime finishTime;

    ORVANE_DESCRIBE(PlayerGuideData, (), (guideID, finishTime));
};

enum class GuideStepType { ButtonClick, PopWin, Talk, TextTip, Custom, ReceiveEvent, WaitSecond };
ORVANE_DESCRIBE_ENUM(GuideStepType, ButtonClick, PopWin, Talk, TextTip, Custom, ReceiveEvent,
                     WaitSecond)

enum class TextMode { Immediately, TypeWriter };
ORVANE_DESCRIBE_ENUM(TextMode, Immediately, TypeWriter)

struct GuideStepConfig {
    virtual ~GuideStepConfig() = default;
    virtual GuideStepType type() const = 0;

    std::string name;
    /// The key of a voice-over, without its ".mp3".
    std::string audio;
    /// Game time between this step's end and the next one's start.
    float delay = 0;
    bool isShowMask = false;
    /// For the game: the framework's mask has one opacity.
    float maskAlpha = 0;
    bool isPauseGame = false;

    ORVANE_DESCRIBE(GuideStepConfig, (), (name, audio, delay, isShowMask, maskAlpha, isPauseGame));
};

/// What a step may do with the common part of its record: read it.
using IGuideStepConfig = const GuideStepConfig;

struct ButtonClickGuideConfig : GuideStepConfig {
    GuideStepType type() const override { return GuideStepType::ButtonClick; }

    /// As SceneObject::Find takes it.
    std::string highLightBtnPath;
    std::string effectName;
    /// A localisation id.
    std::string filmTips;
    /// The pointer's place as "x_y", its angles as "x_y_z", and its image's name.
    std::string imageTipsOffset;
    std::string imageTipsDir;
    std::string imageTipsType;

    ORVANE_DESCRIBE(ButtonClickGuideConfig, (GuideStepConfig),
                    (highLightBtnPath, effectName, filmTips, imageTipsOffset, imageTipsDir,
                     imageTipsType));
};

struct PopWinGuideConfig : GuideStepConfig {
    GuideStepType type() const override { return GuideStepType::PopWin; }

    /// Localisation ids. An empty one leaves the template's text.
    std::string title;
    std::string describe;
    /// The template's key, without its ".prefab".
    std::string panelName;
    TextMode textMode = TextMode::Immediately;

    ORVANE_DESCRIBE(PopWinGuideConfig, (GuideStepConfig), (title, describe, panelName, textMode));
};

/// Its own fields are for the game.
struct TalkGuideConfig : GuideStepConfig {
    GuideStepType type() const override { return GuideStepType::Talk; }

    std::string npcIcon;
    std::string npcName;
    std::string talkContent;
    std::string talkDuration;

    ORVANE_DESCRIBE(TalkGuideConfig, (GuideStepConfig),
                    (npcIcon, npcName, talkContent, talkDuration));
};

struct TextTipGuideConfig : GuideStepConfig {
    GuideStepType type() const override { return GuideStepType::TextTip; }

    /// A localisation id.
    std::string tipsContent;
    float tipsDuration = 0;

    ORVANE_DESCRIBE(TextTipGuideConfig, (GuideStepConfig), (tipsContent, tipsDuration));
};

struct CustomGuideConfig : GuideStepConfig {
    GuideStepType type() const override { return GuideStepType::Custom; }

    /// The short name of a step class in the game module.
    std::string customScript;
    std::string customArgs;

    ORVANE_DESCRIBE(CustomGuideConfig, (GuideStepConfig), (customScript, customArgs));
};

struct ReceiveEventGuideConfig : GuideStepConfig {
    GuideStepType type() const override { return GuideStepType::ReceiveEvent; }

    std::string eventType;
    std::string eventID;

    ORVANE_DESCRIBE(ReceiveEventGuideConfig, (GuideStepConfig), (eventType, eventID));
};

struct WaitSecondGuideConfig : GuideStepConfig {
    GuideStepType type() const override { return GuideStepType::WaitSecond; }
};

}  // namespace Orvane::UIKit
