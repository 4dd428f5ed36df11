#pragma once

#include <string>
#include <string_view>

/// The content server's addresses, from the app configuration.
namespace Orvane::Config::URLConfig {

std::string GetResServer();
/// "Android", "IOS", "WebGL" or "PC".
std::string Platform();
/// The host of the asset package.
std::string GetHotUpdateServerURL();
std::string GetVersionServerURL();
std::string GetUpdateNoticeURL(std::string_view version);

}  // namespace Orvane::Config::URLConfig
