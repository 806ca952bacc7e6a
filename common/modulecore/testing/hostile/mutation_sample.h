// The mutations a run makes of a member when it cannot make them all: a fixed choice by a seeded
// hash of each mutation's name, so that every run with the same seed makes the same ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/modulecore/testing/hostile/mutations.h"

namespace hostile {

struct SampleSetting {
    std::size_t count = 0;  // 0: every mutation
    std::uint64_t seed = 0;
};

// At most setting.count of mutations, in their order, chosen by the hash of member and each
// mutation's name, and besides them every mutation that keep holds to.
std::vector<Mutation> Sampled(std::vector<Mutation> mutations, const std::string& member, const SampleSetting& setting,
                              const std::function<bool(const Mutation&)>& keep);

}  // namespace hostile
