#pragma once

#include "orvane/core/device/language_type.h"
#include "orvane/engine/storage/preferences.h"

/// What the player chooses on the settings screen, by its key in the preferences.
namespace Game::Options {

inline constexpr auto sound = "Options.Sound";
inline constexpr auto sparks = "Options.Sparks";
inline constexpr auto name = "Options.Name";

inline bool IsOn(std::string_view option) {
    return Orvane::Preferences::GetInt(option, 1) != 0;
}

/// The language that the launcher spoke on this start: the device's until the player picks another.
Orvane::LanguageType language();
void UseLanguage(Orvane::LanguageType language);

}  // namespace Game::Options
