#pragma once
/// Every choice and every ordering of a few elements, in a fixed order (a game that deals puzzles from a set relies
/// on it). The counts grow as factorials: meant for a handful of elements.
///
///     PermutationCombination<char>::GetCombination({'A', 'B', 'C', 'D'}, 2);  // CD BD AD BC AC AB
///     PermutationCombination<char>::GetPermutation({'A', 'B', 'C'});          // ABC ACB BAC BCA CBA CAB
///
/// Nothing (not an empty list) answers a request that cannot be met: more elements than there are, or a range
/// outside the array.

#include <optional>
#include <utility>
#include <vector>

template <typename T>
class PermutationCombination {
public:
    using Array = std::vector<T>;
    using Arrays = std::vector<Array>;

    /// All ways to choose `n` elements, each in the array's order; the last chosen index runs from the highest down.
    static std::optional<Arrays> GetCombination(const Array& t, int n) {
        if (n < 0 || static_cast<int>(t.size()) < n) return std::nullopt;
        Arrays result;
        if (n == 0) return result;
        std::vector<int> chosen(static_cast<size_t>(n));
        Combine(t, static_cast<int>(t.size()), n, chosen, result);
        return result;
    }

    static std::optional<Arrays> GetPermutation(const Array& t) {
        return GetPermutation(t, 0, static_cast<int>(t.size()) - 1);
    }

    /// The array with the elements from `startIndex` to `endIndex` in every order; the others stay where they are.
    static std::optional<Arrays> GetPermutation(const Array& t, int startIndex, int endIndex) {
        if (startIndex < 0 || endIndex > static_cast<int>(t.size()) - 1) return std::nullopt;
        Arrays result;
        Array work = t;
        Permute(work, startIndex, endIndex, result);
        return result;
    }

    /// Every ordering of every `n`-element choice, choice by choice.
    static std::optional<Arrays> GetPermutation(const Array& t, int n) {
        std::optional<Arrays> combinations = GetCombination(t, n);
        if (!combinations) return std::nullopt;
        Arrays result;
        for (Array& combination : *combinations) {
            Permute(combination, 0, static_cast<int>(combination.size()) - 1, result);
        }
        return result;
    }

    static void Swap(T& a, T& b) { std::swap(a, b); }

private:
    /// Chooses index `m - 1` of `chosen` from `below - 1` downwards, then the earlier ones beneath it.
    static void Combine(const Array& t, int below, int m, std::vector<int>& chosen, Arrays& result) {
        for (int i = below; i >= m; --i) {
            chosen[static_cast<size_t>(m - 1)] = i - 1;
            if (m > 1) {
                Combine(t, i - 1, m - 1, chosen, result);
                continue;
            }
            Array pick;
            pick.reserve(chosen.size());
            for (int index : chosen) pick.push_back(t[static_cast<size_t>(index)]);
            result.push_back(std::move(pick));
        }
    }

    static void Permute(Array& t, int start, int end, Arrays& result) {
        if (start == end) {
            result.push_back(t);
            return;
        }
        for (int i = start; i <= end; ++i) {
            Swap(t[static_cast<size_t>(start)], t[static_cast<size_t>(i)]);
            Permute(t, start + 1, end, result);
            Swap(t[static_cast<size_t>(start)], t[static_cast<size_t>(i)]);
        }
    }
};
