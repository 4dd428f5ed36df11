#include "orvane/content/config/app_config.h"
#include "orvane/engine/canvas/image.h"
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
    /// The closed menu is a button. Open, its entries are rows on one panel, with no gaps for the
    /// rows underneath to show or take taps through, and the language in use stands out.
    void BindLanguage() {
        // In the order of LanguageType, and never translated: a player must find their own.
        static constexpr std::array names{"简体中文", "English", "日本語",
                                          "한국어",   "Español", "繁體中文"};
        auto& menu = languages_.emplace(Part<Orvane::Transform>("Language/Menu"),
                                        DropMenuType::Down, 0.0f, "MenuEntry.prefab");
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto& entry = *menu.buttons()[i];
            entry.SetLabel(names[i]);
            entry.GetComponent<Image>()->SetAlpha(0);
        }
        backdrop_ = Part<Image>("Language/Menu/Backdrop").sceneObject();
        menu.defaultButton()->AddOnClickListener(
            {this, [this](const PointerEventData&) { backdrop_->SetActive(true); }});
        menu.AddClickListener({this, &SettingsPanelView::ChooseLanguage});
        MarkLanguage(Options::language());
    }

    void ChooseLanguage(LanguageType language) {
        backdrop_->SetActive(false);
        MarkLanguage(language);
        Feedback::PlayClick();
        Options::UseLanguage(language);
    }

    void MarkLanguage(LanguageType language) const {
        static const auto inUse = Color::FromHex("#FFB547").value();
        static const auto other = Color::FromHex("#F4F1E8").value();
        const auto& entries = languages_->buttons();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i]->label->SetColor(i == static_cast<std::size_t>(language) ? inUse : other);
        }
        languages_->defaultButton()->SetLabel(
            entries[static_cast<std::size_t>(language)]->GetLabel());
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
    Handle<SceneObject> backdrop_;
};

ORVANE_REGISTER(SettingsPanel, std::string);
ORVANE_REGISTER(SettingsPanelModel);
ORVANE_REGISTER(SettingsPanelCtrl);
ORVANE_REGISTER(SettingsPanelView);

}  // namespace Game::UI
