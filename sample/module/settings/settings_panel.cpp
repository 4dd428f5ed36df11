#include "orvane/content/config/app_config.h"
#include "orvane/engine/controls/input_field.h"
#include "orvane/engine/controls/toggle.h"
#include "orvane/engine/host/settings.h"
#include "orvane/startup/debug/debug_manager.h"
#include "orvane/ui/custom_layout/ui_custom_layout.h"
#include "orvane/ui/widgets/drop_menu.h"
#include "orvane/ui/widgets/link_image_text.h"

#include "common/feedback.h"
#include "common/options.h"
#include "common/screen_view.h"

namespace Game {

/// Keeps its place as soon as it is dropped, and its namesake on the home screen follows.
class MovableControl : public Orvane::UIKit::UICustomLayoutWriter {
public:
    void OnEndDrag(const Orvane::PointerEventData&) override { SaveLayout(); }
};

ORVANE_REGISTER(MovableControl);

}  // namespace Game

namespace Game::UI {

class SettingsPanel : public Panel {
public:
    using Panel::Panel;
};

class SettingsPanelModel : public PanelModel {};
class SettingsPanelCtrl : public PanelCtrl {};

class SettingsPanelView : public ScreenView {
public:
    void OnInit(PanelInfo& info) override {
        ScreenView::OnInit(info);
        OnClick("Back", [] { UIMgr::TryBackUI(); });
        BindLanguage();
        BindName();
        BindToggle("Sound", Options::sound);
        BindToggle("Sparks", Options::sparks);
        Part<LinkImageText>("Privacy/Text").url = Settings::Current().privacyUrl;

        const bool isDebug = Config::AppConfig::Loaded().appType == AssetsKit::AppType::Debug;
        Part<Button>("Tools").sceneObject().SetActive(isDebug);
        OnClick("Tools", &ShowDeveloperTools);
    }

private:
    void BindLanguage() {
        // In the order of LanguageType, and never translated: a player must find their own.
        static constexpr std::array names{"简体中文", "English", "日本語",
                                          "한국어",   "Español", "繁體中文"};
        auto& menu = languages_.emplace(Part<Orvane::Transform>("Language/Menu"),
                                        DropMenuType::Down, 4.0f, "MenuEntry.prefab");
        for (std::size_t i = 0; i < names.size(); ++i) menu.buttons()[i]->SetLabel(names[i]);
        menu.defaultButton()->SetLabel(names[static_cast<std::size_t>(Options::language())]);
        menu.AddClickListener([](LanguageType language) {
            Feedback::PlayClick();
            Options::UseLanguage(language);
        });
    }

    /// The template's SensitiveWord has masked the text by the time the editing ends.
    void BindName() const {
        auto& field = Part<InputField>("Name/Field");
        field.SetText(Preferences::GetString(Options::name));
        field.onEndEdit.Add(
            [](const std::string& name) { Preferences::SetString(Options::name, name); });
    }

    void BindToggle(std::string_view path, const char* option) const {
        auto& toggle = Part<Toggle>(path);
        toggle.SetIsOn(Options::IsOn(option));
        toggle.onValueChanged.Add([option](bool isOn) {
            Preferences::SetInt(option, isOn);
            Feedback::PlayClick();
        });
    }

    /// The log console and the button that opens "PopGM", until the app ends.
    static void ShowDeveloperTools() {
        static bool isShown = false;
        if (!std::exchange(isShown, true)) DebugManager::Instance()->Init(Core::AsyncProcess());
    }

    std::optional<DropMenu<LanguageType>> languages_;
};

ORVANE_REGISTER(SettingsPanel, std::string);
ORVANE_REGISTER(SettingsPanelModel);
ORVANE_REGISTER(SettingsPanelCtrl);
ORVANE_REGISTER(SettingsPanelView);

}  // namespace Game::UI
