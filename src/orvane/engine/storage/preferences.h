#pragma once

#include <string>
#include <string_view>

/// Small values that outlast a run, in "preferences.json" of the persistent folder. Changes are
/// written at the end of their frame; a write that fails, as on a full disk, is logged once and
/// tried again each second until it succeeds. Reading a key as another type than it has gives the
/// fallback. Main thread only.
namespace Orvane::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

/// A key or text that is not UTF-8, and a number that is not finite, raise an ArgumentError: they
/// could not come back as they were.
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

/// Writes the changes now. Raises an IoError.
void Save();

}  // namespace Orvane::Preferences
