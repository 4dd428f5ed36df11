// Components that nudge a layout on particular devices.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvane/core/device/device_info.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/render/camera.h"
#include "orvane/engine/tween/tween_animation.h"

namespace Orvane::UIKit {

struct UIAdapterConfig {
    /// One model, as DeviceInfo::DeviceModel gives it.
    std::string deviceModels;
    ORVANE_DESCRIBE(UIAdapterConfig, (), (deviceModels));
};

/// Applies the first entry for this device when it is created, and whenever the screen has turned.
template <std::derived_from<UIAdapterConfig> T>
class UIAdapterBase : public Component {
public:
    std::vector<T> config;

    void TryUpdate() {
        if (std::exchange(lastOrientation_, Screen::orientation()) == Screen::orientation()) return;
        const auto entry = std::ranges::find(config, DeviceInfo::DeviceModel(), &T::deviceModels);
        if (entry != config.end()) OnUpdate(*entry);
    }

protected:
    void OnCreated() override { TryUpdate(); }
    void OnFrame() override { TryUpdate(); }
    virtual void OnUpdate(const T& entry) = 0;

private:
    std::optional<ScreenOrientation> lastOrientation_;

    ORVANE_DESCRIBE(UIAdapterBase, (Component), (config));
};

struct UIAdapterConfig_Camera : UIAdapterConfig {
    float fovOffset = 0;
    Vector3 positionOffset;
    ORVANE_DESCRIBE(UIAdapterConfig_Camera, (UIAdapterConfig), (fovOffset, positionOffset));
};

/// Offsets the camera on its object, once.
class UIAdapter_AutoCamera : public UIAdapterBase<UIAdapterConfig_Camera> {
protected:
    void OnUpdate(const UIAdapterConfig_Camera& entry) override;

private:
    bool isApplied_ = false;
};

/// Moves its element into the screen's safe area.
class UIAdapter_AutoSafeArea : public UIAdapterBase<UIAdapterConfig> {
protected:
    void OnCreated() override;
    void OnUpdate(const UIAdapterConfig& entry) override;

private:
    Vector2 initialAnchoredPosition_;
};

struct UIAdapterConfig_Scaler : UIAdapterConfig {
    /// Not used.
    Vector2 designResolution{1920, 1080};
    /// With `isAuto` the scale is this over the screen's width, within the two limits.
    float referenceWidth = 1920;
    float minScale = 0.5f;
    float maxScale = 2;
    bool isAuto = false;
    float scale = 0;
    ORVANE_DESCRIBE(UIAdapterConfig_Scaler, (UIAdapterConfig),
                    (designResolution, referenceWidth, minScale, maxScale, isAuto, scale));
};

class UIAdapter_AutoScaler : public UIAdapterBase<UIAdapterConfig_Scaler> {
protected:
    void OnUpdate(const UIAdapterConfig_Scaler& entry) override;
};

struct UIAdapterConfig_Tween : UIAdapterConfig {
    Handle<TweenAnimation> tweenAnimation;
    Vector3 offset;
    ORVANE_DESCRIBE(UIAdapterConfig_Tween, (UIAdapterConfig), (tweenAnimation, offset));
};

/// Offsets a tween animation's end value, once.
class UIAdapter_AutoTween : public UIAdapterBase<UIAdapterConfig_Tween> {
protected:
    void OnUpdate(const UIAdapterConfig_Tween& entry) override;

private:
    bool isApplied_ = false;
};

}  // namespace Orvane::UIKit
