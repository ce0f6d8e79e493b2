#pragma once
/// Small helpers beside the item record: an MD5 text digest (the HTTP cache names its files by it), a shuffled index
/// list, the angle of a vector, an in-place ascending sort, a sprite-object factory and a character escaper.
///
///     MD5::GetMD5("")                          // "d41d8cd98f00b204e9800998ecf8427e"
///     MathUtil::GetAngleOfPoint({-1, 1})       // 135
///     TextUtil::GetUnicode("a\n")              // "a\\u000a"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/core/singleton.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

class Util : public Singleton<Util> {
public:
    std::vector<int> RandomIndex(int size, int newsize) const;
};

class MD5 {
public:
    /// The digest of the UTF-8 bytes as 32 lowercase hexadecimal digits.
    static std::string GetMD5(std::string_view msg);
};

class MathUtil {
public:
    /// Degrees counter-clockwise from the positive x axis, in [0, 360); the zero vector gives 270.
    static float GetAngleOfPoint(glm::vec2 pt);
    static float GetAngleOfTwoPoint(glm::vec2 ptStart, glm::vec2 ptEnd) { return GetAngleOfPoint(ptEnd - ptStart); }
};

class ListSorter {
public:
    /// Sorts ascending in place; returns the passes made (one for a sorted list).
    static int EbullitionSort(std::vector<int>& arr);
};

class SpriteUtil {
public:
    static engine::GameObject& CreateSpriteObj(const std::string& name);
    /// A new object with a sprite renderer showing `sp` (when given), under `objParent` (when given).
    static engine::GameObject& CreateSpriteObj(const std::string& name, engine::GameObject* objParent,
                                               std::shared_ptr<engine::Sprite> sp);
};

class TextUtil {
public:
    /// Every character of code 32 or less, or above 126, written as "\u" and four lowercase hexadecimal digits.
    static std::string GetUnicode(std::string_view text);
};
