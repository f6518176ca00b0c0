/*
 * Names private-use code points, which have a meaning in the icon font alone, so text made from
 * them must be set in that font.
 */
#pragma once

/// The glyphs of the icon font that the toolkit places itself, as UTF-8.
namespace qlm::glyph {

// These code points take three bytes each in UTF-8, so the length of such a string is not its
// number of glyphs.
inline constexpr const char* kLogo = "\uE10D";
inline constexpr const char* kUndo = "\uE110";
inline constexpr const char* kRedo = "\uE111";
inline constexpr const char* kIncrementVertical = "\uE112";
inline constexpr const char* kDecrementVertical = "\uE113";
inline constexpr const char* kIncrementHorizontal = "\uE114";
inline constexpr const char* kDecrementHorizontal = "\uE115";
inline constexpr const char* kGear = "\uE118";
inline constexpr const char* kDropdown = "\uE11A";
inline constexpr const char* kCopyAToB = "\uE207";
inline constexpr const char* kCopyBToA = "\uE208";

inline constexpr const char* kDecibelsPerOctave = "\uE800";
inline constexpr const char* kKilohertz = "\uE801";
inline constexpr const char* kHertz = "\uE802";
inline constexpr const char* kDecibels = "\uE803";
inline constexpr const char* kPercent = "\uE804";

} // namespace qlm::glyph
