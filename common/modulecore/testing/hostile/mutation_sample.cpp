/*
 * Picks a repeatable part of a member's mutations: those with the setting.count smallest seeded
 * hashes, and besides them those that keep holds to. The hash decides only which are taken; they
 * stay in their given order.
 */
#include "common/modulecore/testing/hostile/mutation_sample.h"

#include <algorithm>
#include <numeric>

namespace hostile {
namespace {

// FNV-1a over the text, then a splitmix64 finish with the seed: the same on every platform.
std::uint64_t SeededHash(const std::string& text, std::uint64_t seed)
{
    std::uint64_t hash = 14695981039346656037ull;
    // unsigned char makes bytes above 127, as in "×", hash alike whether plain char is signed or
    // not.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    std::uint64_t z = hash + seed + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

std::vector<Mutation> Sampled(std::vector<Mutation> mutations, const std::string& member, const SampleSetting& setting,
                              const std::function<bool(const Mutation&)>& keep)
{
    if (setting.count == 0 || mutations.size() <= setting.count) return mutations;
    std::vector<std::uint64_t> hashes;
    for (const Mutation& mutation : mutations) hashes.push_back(SeededHash(member + " " + mutation.Name(), setting.seed));
    std::vector<std::size_t> order(mutations.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&hashes](std::size_t a, std::size_t b) { return hashes[a] < hashes[b]; });
    std::vector<bool> chosen(mutations.size(), false);
    // order[i] exists because the early return leaves more mutations than setting.count.
    for (std::size_t i = 0; i < setting.count; ++i) chosen[order[i]] = true;
    std::vector<Mutation> sample;
    // keep can push the sample past the count: 3 chosen of 10, with 2 others kept, gives 5.
    for (std::size_t i = 0; i < mutations.size(); ++i)
        if (chosen[i] || keep(mutations[i])) sample.push_back(std::move(mutations[i]));
    return sample;
}

}  // namespace hostile
