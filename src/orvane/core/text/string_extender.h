#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/math/color.h"
#include "orvane/base/math/vectors.h"
#include "orvane/base/time/date_time.h"

/// Helpers on text, usable from any thread. Those that touch files are in files/file_extenders.h.
namespace Orvane::Core::StringExtender {

// Tests and versions.

inline bool IsNullOrEmpty(std::optional<std::string_view> text) {
    return !text || text->empty();
}
inline bool IsNotNullAndEmpty(std::optional<std::string_view> text) {
    return !IsNullOrEmpty(text);
}
inline bool Is(std::optional<std::string_view> text, std::optional<std::string_view> other) {
    return text == other;
}
bool IsBase64String(std::string_view text);
/// One dot between two runs of ASCII letters, digits and "_".
bool IsFileNameWithExtension(std::string_view text);
/// Whatever their folders, last extensions and letter case.
bool IsFileNameSameWith(std::string_view path1, std::string_view path2);

/// Number by number, and "1.2" is less than "1.2.0". Raises an ArgumentError for an empty version
/// and a FormatError for a piece that is no whole number.
bool IsVersionLessThan(std::string_view version, std::string_view targetVersion);
/// Takes one from the last number and never borrows: before "1.2.0" comes "1.2.-1".
std::optional<std::string> GetPreviousVersion(std::string_view currentVersion);

// Cutting and joining.

/// What stands before the first dot.
std::string RemoveSuffix(std::string_view text);
std::string WithOutSuffix(std::string_view text);
/// What stands after the last "/" or backslash.
std::string GetFileNameWithSuffix(std::string_view path);
std::string GetFileNameWithOutSuffix(std::string_view path);
/// With its dot; empty when there is none. An empty text is logged and gives nothing.
std::optional<std::string> GetExtension(std::string_view text);
/// Levels count from 1, and a lower one raises a RangeError. Nothing when the path is too short.
std::optional<std::string> GetFolderNameByLevel(std::string_view path, int level,
                                                bool searchFromRight);
/// The beginning that is narrower than `len`, where ASCII is 1 wide and any other 16-bit unit 2.
std::string CutStringByte(std::string_view text, int len);
/// Without any "https://" when it holds "https", else without any "http://"; nothing for a text
/// without "http".
std::optional<std::string> RemoveHttp(std::string_view url);

std::vector<std::string> MergeStringArrays(const std::vector<std::vector<std::string>>& arrays);
std::vector<std::string> RemoveItemFromArray(std::vector<std::string> array, std::string_view item);
std::vector<std::string> RemoveItemFromArray(std::vector<std::string> array,
                                             const std::vector<std::string>& items);
/// Empty pieces are kept.
std::vector<std::string> ToListWithSeparator(std::string_view text, std::string_view separator);

// Separated numbers. A piece that is no number counts as 0.

std::vector<float> ToFloatArray(std::string_view text, char separator);
/// Missing pieces are 0.
Vector4 ToVector(std::string_view text, char separator);
/// These three raise a RangeError for too few pieces.
Vector2 ToVector2(std::string_view text, char separator);
Vector3 ToVector3(std::string_view text, char separator);
Color ToColor(std::string_view text, char separator);

/// A transform travels as the rows position, Euler angles and scale. Missing rows are 0, and more
/// than four raise a RangeError.
Matrix4 ToMatrix4x4(std::string_view text, char rowSeparator, char separator);
Vector3 ToPostion(const Matrix4& matrix);
Vector3 ToRotation(const Matrix4& matrix);
/// The first three rows.
std::string ToDataString(const Matrix4& matrix, char rowSeparator, char separator);

/// The mask of every layer but this one; an unknown name stands for layer 31.
std::uint32_t IgnoreLayer(std::string_view layerName);

// Prices, as a shop writes them: "$4.99", "4,99 €".

/// Without digits, "." and ",".
std::string GetCurrencySymbol(std::string_view text);
/// Only the digits and ".".
std::string GetPrice(std::string_view text);
/// What `price` was before the fraction `priceOff` came off, in the manner of `priceCurrency`.
std::string GetOrignalPrice(std::string_view priceCurrency, double price, float priceOff);

// Encodings and ciphers. Text that cannot be decoded raises a FormatError.

std::string ToBase64String(std::string_view text);
std::string Base64StringToString(std::string_view base64);
DateTime Base64StringToDateTime(std::string_view base64, std::string_view format);
/// 32 lower-case hexadecimal digits.
std::string ToMd5(std::string_view text);
/// Through AESUtil.
std::string Encrypt(std::string_view text, std::string_view key);
std::string Decrypt(std::string_view text, std::string_view key);
/// Through CompressUtil.
std::string Decompress(std::string_view text);

}  // namespace Orvane::Core::StringExtender
