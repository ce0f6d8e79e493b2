/*
 * Carries out the small helpers on plain values: text digest, vector angle, sort, sprite object
 * and character escapes. None of them keeps state between calls; the sprite factory alone acts on
 * shared state, as it adds its object to the current run's scene.
 */
#include "app/util/util.h"

#include <cmath>
#include <cstdio>

#include <md5.h>

#include "app/core/common.h"
#include "engine/render/world.h"
#include "engine/scene/run.h"
#include "engine/text/utf8.h"

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kTwoPi = 6.2831855f;
constexpr char32_t kFirstPlain = 33;
constexpr char32_t kLastPlain = 126;
}  // namespace

std::vector<int> Util::RandomIndex(int size, int newsize) const {
    return Common::RandomIndex(size, newsize);
}

std::string MD5::GetMD5(std::string_view msg) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const uint8_t*>(msg.data()), msg.size());
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    std::string hex;
    // Two digits and the terminating zero that `snprintf` writes.
    char pair[3];
    for (uint8_t byte : digest) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

float MathUtil::GetAngleOfPoint(glm::vec2 pt) {
    // Returning early keeps the division below from having a zero divisor.
    if (pt.x == 0) return pt.y > 0 ? 90.0f : 270.0f;
    // The absolute values give an angle within the first quadrant, which the signs then place:
    // (-1, 1) gives a = 45 and 180 - 45 = 135, (-1, -1) gives 225, and (1, -1) gives 315.
    float a = std::atan(std::abs(pt.y) / std::abs(pt.x)) * kFullTurn / kTwoPi;
    if (pt.y == 0) return pt.x > 0 ? 0.0f : 180.0f;
    if (pt.x > 0) return pt.y > 0 ? a : kFullTurn - a;
    return pt.y > 0 ? 180.0f - a : 180.0f + a;
}

int ListSorter::EbullitionSort(std::vector<int>& arr) {
    int passes = 0;
    for (size_t pass = 1; pass < arr.size(); ++pass) {
        ++passes;
        bool swapped = false;
        // Each pass carries the largest remaining value to the end, so the next can stop one place
        // earlier. {3, 1, 2} is sorted after the first pass, the second swaps nothing, and the
        // result is 2. Fewer than two items give 0.
        for (size_t i = 0; i + pass < arr.size(); ++i) {
            if (arr[i] > arr[i + 1]) {
                std::swap(arr[i], arr[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    return passes;
}

engine::GameObject& SpriteUtil::CreateSpriteObj(const std::string& name) {
    return CreateSpriteObj(name, nullptr, nullptr);
}

engine::GameObject& SpriteUtil::CreateSpriteObj(const std::string& name, engine::GameObject* objParent,
                                                std::shared_ptr<engine::Sprite> sp) {
    engine::GameObject& object = engine::Run::Current().scene.Create(name, objParent);
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    // Without a sprite the renderer keeps the one it was made with.
    if (sp) renderer->sprite = std::move(sp);
    return object;
}

std::string TextUtil::GetUnicode(std::string_view text) {
    std::string out;
    char escaped[16];
    for (char32_t c : engine::DecodeUtf8(text)) {
        if (c >= kFirstPlain && c <= kLastPlain) {
            out += static_cast<char>(c);
        } else if (c > 0xFFFF) {
            // Four hexadecimal digits hold no more: beyond them a character is written as its UTF-16 pair.
            unsigned rest = static_cast<unsigned>(c) - 0x10000;
            // For U+1F600 the rest is 0xF600: its upper ten bits give d83d and its lower ten de00.
            std::snprintf(escaped, sizeof escaped, "\\u%04x", 0xD800 + (rest >> 10));
            out += escaped;
            std::snprintf(escaped, sizeof escaped, "\\u%04x", 0xDC00 + (rest & 0x3FF));
            out += escaped;
        } else {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out;
}
