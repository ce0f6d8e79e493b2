/*
 * Pins the exact order in which combinations and permutations come out, and the empty result for
 * impossible requests, by flattening each answer into a string.
 */
#include "app/util/permutation_combination.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using Letters = PermutationCombination<char>;

/// "CD BD AD" for the arrays {C, D}, {B, D}, {A, D}; "null" for nothing.
std::string Words(const std::optional<Letters::Arrays>& arrays) {
    if (!arrays) return "null";
    std::string text;
    for (size_t i = 0; i < arrays->size(); ++i) {
        if (i > 0) text += ' ';
        for (char letter : (*arrays)[i]) text += letter;
    }
    return text;
}

TEST(PermutationCombination, KeepsItsOrderAndAnswersNothingForTheImpossible) {
    const Letters::Array abcd{'A', 'B', 'C', 'D'}, abc{'A', 'B', 'C'};
    // Choosing 2 of 4 gives 6 combinations.
    EXPECT_EQ(Words(Letters::GetCombination(abcd, 2)), "CD BD AD BC AC AB");
    EXPECT_EQ(Words(Letters::GetCombination(abc, 3)), "ABC");
    EXPECT_EQ(Words(Letters::GetCombination(abc, 4)), "null");
    EXPECT_EQ(Words(Letters::GetPermutation(abc)), "ABC ACB BAC BCA CBA CAB");
    // Only positions 1 to 2 are permuted, so A and D stay put.
    EXPECT_EQ(Words(Letters::GetPermutation(abcd, 1, 2)), "ABCD ACBD");
    EXPECT_EQ(Words(Letters::GetPermutation(abc, -1, 2)), "null");
    // The last index of three letters is 2, so 3 is out of range.
    EXPECT_EQ(Words(Letters::GetPermutation(abc, 0, 3)), "null");
    // Each pair from GetCombination is followed by its swapped form.
    EXPECT_EQ(Words(Letters::GetPermutation(abc, 2)), "BC CB AC CA AB BA");
    EXPECT_EQ(Words(Letters::GetPermutation(abc, 4)), "null");
    EXPECT_EQ(Letters::GetPermutation(abcd)->size(), 24u);
}

}  // namespace
