#pragma once

#include <string>
#include <vector>

#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"

namespace Orvane::UIKit {

class GuideObject;
class IGuideStep;
class UIItemLocker;

enum class GuideOper { OnGuidStart, OnGuidStop, OnGuidStepStart, OnGuidStepStop };
ORVANE_DESCRIBE_ENUM(GuideOper, OnGuidStart, OnGuidStop, OnGuidStepStart, OnGuidStepStop)

enum class GuideOperDoSomething { Show, Hide, UnLock, Lock };
ORVANE_DESCRIBE_ENUM(GuideOperDoSomething, Show, Hide, UnLock, Lock)

enum class UnLockCondition { OnGuidStop };
ORVANE_DESCRIBE_ENUM(UnLockCondition, OnGuidStop)

struct UIItemLockerConfig {
    GuideOper guideOper{};
    /// The guide's id, or the step's name.
    std::string args;
    GuideOperDoSomething doSomething{};

    ORVANE_DESCRIBE(UIItemLockerConfig, (), (guideOper, args, doSomething));
};

struct UIItemLockerDefaultConfig {
    /// While the guide whose id is `args` is unfinished. After that the item is unlocked and shown.
    GuideOperDoSomething defaultState{};
    UnLockCondition unLockCondition{};
    std::string args;

    bool IsUnLock() const;
    void Init(UIItemLocker& locker) const;

    ORVANE_DESCRIBE(UIItemLockerDefaultConfig, (), (defaultState, unLockCondition, args));
};

/// Shows, hides, locks and unlocks its object as the guides go by. The default is applied when the
/// object is first active, unless a rule has acted by then.
class UIItemLocker : public Component {
public:
    UIItemLockerDefaultConfig defaultConfig;
    /// All that match act, in order.
    std::vector<UIItemLockerConfig> uIItemLockerConfigs;
    Handle<SceneObject> lockImage;
    /// Of the texts. The images get back the colours that Init found.
    Color unLockColor;
    Color greyColor{0.6627451f, 0.6627451f, 0.6627451f, 1};
    Handle<Button> button;

    /// Init for every locker at or below `root`, active or not.
    static void InitPanel(const Transform& root);
    /// Finds the button, images and texts, and starts to listen.
    void Init();

    void Show() { sceneObject().SetActive(true); }
    void Hide() { sceneObject().SetActive(false); }
    void Lock() { SetLocked(true); }
    void UnLock() { SetLocked(false); }

protected:
    void OnCreated() override;

private:
    friend struct UIItemLockerDefaultConfig;

    struct Tinted {
        Handle<Image> image;
        Color ownColor;
    };

    void OnGuidStart(GuideObject& guide);
    void OnGuidStop(GuideObject& guide);
    void OnGuidStepStart(IGuideStep& step);
    void OnGuidSetpStop(IGuideStep& step);
    void OnGuideChanged(GuideOper guideOper, const std::string& args);
    void DoSomething(GuideOperDoSomething action);
    void SetLocked(bool isLocked);
    void SetColor(Color color);

    std::vector<Tinted> images_;
    std::vector<Handle<Text>> texts_;
    bool isDoSomething_ = false;

    ORVANE_DESCRIBE(UIItemLocker, (Component),
                    (defaultConfig, uIItemLockerConfigs, lockImage, unLockColor, greyColor,
                     button));
};

}  // namespace Orvane::UIKit
