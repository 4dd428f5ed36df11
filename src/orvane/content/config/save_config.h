#pragma once

#include <string_view>

/// The save types of the framework, and two that are meant for the game.
namespace Orvane::Config::SaveConfig {

inline constexpr std::string_view Save_PlayerGuideData = "Save_PlayerGuideData";
inline constexpr std::string_view Save_PlayerLogInData = "Save_PlayerLogInData";
inline constexpr std::string_view Save_PlayerTimeRefreshData = "Save_PlayerTimeRefreshData";
inline constexpr std::string_view Save_PlayerData = "Save_PlayerData";
inline constexpr std::string_view Save_PlayerSettingData = "Save_PlayerSettingData";

}  // namespace Orvane::Config::SaveConfig
