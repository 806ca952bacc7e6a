/*
 * Checks how a long list of mutations is cut to a repeatable sample. The draw depends on the
 * member's file name and on a pair of count and seed, while a predicate marks mutations that must
 * stay whatever is drawn. Results are compared by mutation name.
 */
#include "common/modulecore/testing/hostile/mutation_sample.h"

#include <gtest/gtest.h>

namespace {

using hostile::Json;
using hostile::Mutation;

std::vector<Mutation> HundredMutations()
{
    std::vector<Mutation> mutations;
    // The names differ only in their index, which gives the position in the list. The pointer
    // stays empty because these mutations are never applied to a member.
    for (int i = 0; i < 100; ++i)
        mutations.push_back({{"points[" + std::to_string(i) + "].forces.N", Json::json_pointer()}, 0.0, {}});
    return mutations;
}

std::vector<std::string> Names(const std::vector<Mutation>& mutations)
{
    std::vector<std::string> names;
    for (const Mutation& mutation : mutations) names.push_back(mutation.Name());
    return names;
}

const auto kKeepNone = [](const Mutation&) { return false; };

TEST(MutationSample, TheSameSeedChoosesTheSameMutationsInTheirOrder)
{
    const auto first = Names(hostile::Sampled(HundredMutations(), "beam.json", {10, 7}, kKeepNone));
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(Names(hostile::Sampled(HundredMutations(), "beam.json", {10, 7}, kKeepNone)), first);
    // substr(7) drops "points[" and stoi stops at the bracket, so "points[42].forces.N" gives 42.
    // Compared as text, 10 would come before 9.
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(7)) < std::stoi(b.substr(7));
    }));
    // Another seed, or another member, draws another sample.
    EXPECT_NE(Names(hostile::Sampled(HundredMutations(), "beam.json", {10, 8}, kKeepNone)), first);
    EXPECT_NE(Names(hostile::Sampled(HundredMutations(), "column.json", {10, 7}, kKeepNone)), first);
}

TEST(MutationSample, KeptMutationsJoinTheSampleAndACountOfZeroTakesAll)
{
    const std::string kept = "points[42].forces.N = 0.0";
    const auto sample = Names(hostile::Sampled(HundredMutations(), "beam.json", {3, 1},
                                               [&kept](const Mutation& mutation) { return mutation.Name() == kept; }));
    EXPECT_NE(std::find(sample.begin(), sample.end(), kept), sample.end());
    // Three drawn and the kept one make four, or three if the draw already holds it.
    EXPECT_LE(sample.size(), 4u);
    EXPECT_EQ(hostile::Sampled(HundredMutations(), "beam.json", {0, 1}, kKeepNone).size(), 100u);
    // A count above the hundred there are takes them all, as 0 does.
    EXPECT_EQ(hostile::Sampled(HundredMutations(), "beam.json", {200, 1}, kKeepNone).size(), 100u);
}

}  // namespace
