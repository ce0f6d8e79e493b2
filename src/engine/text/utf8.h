#pragma once
/// UTF-8 decoding for text that comes from files, the network or the keyboard, and may be broken.
/// Not a general Unicode library: no normalisation, no grapheme clusters.
///
///     size_t at = 0;
///     while (at < text.size()) { char32_t c = NextCodePoint(text, at); ... }

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// What stands in for a byte sequence that is not UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the code point at `at` and moves `at` past it. A lead byte without its continuation bytes, a stray
/// continuation byte, an overlong form, a surrogate or a value above U+10FFFF yields U+FFFD and moves on by at least
/// one byte, so that a loop over any bytes ends.
char32_t NextCodePoint(std::string_view text, size_t& at);

/// The whole text decoded by NextCodePoint.
std::u32string DecodeUtf8(std::string_view text);

/// Appends one code point; a surrogate or a value above U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
