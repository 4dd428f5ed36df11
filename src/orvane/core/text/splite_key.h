#pragma once

/// The separators that keys and configuration texts are built with.
namespace Orvane::Core::SpliteKey {

inline constexpr char splite1 = '_';
inline constexpr char splite2 = '|';
inline constexpr char splite3 = ',';
inline constexpr char splite4 = '@';
inline constexpr char splite5 = '#';
inline constexpr char splite6 = 'x';
inline constexpr char splite7 = '.';
inline constexpr char splite8 = '/';
inline constexpr char splite9 = '+';
inline constexpr char splite10 = '*';

}  // namespace Orvane::Core::SpliteKey
