/*
 * Converts between UTF-8 bytes and code points in both directions, without ever failing: what
 * cannot be decoded or encoded becomes kReplacementCharacter. NextCodePoint does the decoding and
 * DecodeUtf8 loops over it, relying on every call moving `at` forward. AppendUtf8 is the reverse
 * and refuses the same surrogates and out-of-range values.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// `at` must be below text.size(), since the lead byte is read without a check.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // The lowest value that needs this many bytes; a smaller result is an overlong form. C0 80,
    // for example, decodes to 0, which is below 0x80, and is rejected.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        ++at;
        return kReplacementCharacter;
    }
    size_t next = at + 1;
    for (int i = 1; i < length; ++i, ++next) {
        if (next >= text.size() || !IsContinuation(static_cast<uint8_t>(text[next]))) {
            // For E2 82 41 this stops at 41, so the result is one U+FFFD followed by "A".
            at = next;  // the bytes read so far are one broken sequence; the next byte starts afresh
            return kReplacementCharacter;
        }
        value = (value << 6) | (static_cast<uint8_t>(text[next]) & 0x3F);
    }
    at = next;
    if (value < smallest || value > kMaxCodePoint || (value >= kSurrogateFirst && value <= kSurrogateLast)) {
        return kReplacementCharacter;
    }
    return value;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper limit and the loop never
    // reallocates.
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) out.push_back(NextCodePoint(text, at));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > kMaxCodePoint || (c >= kSurrogateFirst && c <= kSurrogateLast)) c = kReplacementCharacter;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 0xC0 | 3 and the low six give 0x80 | 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace engine
