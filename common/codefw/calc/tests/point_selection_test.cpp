// The point selection packed into the bits of two doubles and kept by a module's store hook:
// four integers in a text block, raw bits in two reserved fields, and the first pair twice.
// Bit patterns by hand: the first integer in the low half, little-endian.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/codefw/calc/point_selection.h"

namespace point_selection_test {
namespace {

using codefw::PackedSelection;
using codefw::PointSelection;

std::uint64_t Bits(double d)
{
    return std::bit_cast<std::uint64_t>(d);
}

// A text block that keeps all four integers in its first two doubles.
struct TextBlock {
    double value1 = 0.0;
    double value2 = 0.0;
    double value3 = 0.0;
    std::vector<double> All() const { return {value1, value2, value3}; }
};
class FourIntegers final : public codefw::PointSelectionStore {
public:
    explicit FourIntegers(TextBlock& t) : t_(t) {}
    void Store(const PackedSelection& p) override { t_.value1 = p.first, t_.value2 = p.second; }
    PackedSelection Load() const override { return {t_.value1, t_.value2}; }

private:
    TextBlock& t_;
};

// A record that keeps the raw bits in two reserved fields among others.
struct ReservedRecord {
    double reserved8 = 0.0;
    double reserved9 = 0.0;
    double reserved10 = 0.0;
    double reserved11 = 0.0;
    std::vector<double> All() const { return {reserved8, reserved9, reserved10, reserved11}; }
};
class RawBitsInReserved final : public codefw::PointSelectionStore {
public:
    explicit RawBitsInReserved(ReservedRecord& r) : r_(r) {}
    void Store(const PackedSelection& p) override { r_.reserved9 = p.first, r_.reserved10 = p.second; }
    PackedSelection Load() const override { return {r_.reserved9, r_.reserved10}; }

private:
    ReservedRecord& r_;
};

// A text block that keeps the first pair twice and drops the last two integers.
struct PairBlock {
    double selection = 0.0;
    double selection2 = 0.0;
    double other = 0.0;
    std::vector<double> All() const { return {selection, selection2, other}; }
};
class FirstPairTwice final : public codefw::PointSelectionStore {
public:
    explicit FirstPairTwice(PairBlock& b) : b_(b) {}
    void Store(const PackedSelection& p) override { b_.selection = b_.selection2 = p.first; }
    PackedSelection Load() const override { return {b_.selection, b_.selection2}; }

private:
    PairBlock& b_;
};

// What a hook's record holds after a store (every double, in order) and what loads back.
struct Outcome {
    std::vector<std::uint64_t> bits;
    PointSelection loaded;
};

template <class Record, class Hook>
Outcome StoreThrough(const PointSelection& selection)
{
    Record record;
    Hook hook(record);
    codefw::StorePointSelection(selection, hook);
    Outcome out{{}, codefw::LoadPointSelection(hook)};
    for (double d : record.All()) out.bits.push_back(Bits(d));
    return out;
}

struct HookCase {
    const char* name;
    std::function<Outcome(const PointSelection&)> run;
    std::vector<std::uint64_t> bits;
    PointSelection loaded;
};

TEST(PointSelection, EachStoreHookKeepsItsPart)
{
    const PointSelection selection{5, 7, 9, 11};
    const HookCase cases[] = {
        {"four integers", StoreThrough<TextBlock, FourIntegers>,
         {0x0000000700000005u, 0x0000000B00000009u, 0u}, {5, 7, 9, 11}},
        {"raw bits in reserved fields", StoreThrough<ReservedRecord, RawBitsInReserved>,
         {0u, 0x0000000700000005u, 0x0000000B00000009u, 0u}, {5, 7, 9, 11}},
        {"first pair twice", StoreThrough<PairBlock, FirstPairTwice>,
         {0x0000000700000005u, 0x0000000700000005u, 0u}, {5, 7, 5, 7}},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome got = c.run(selection);
        EXPECT_EQ(got.bits, c.bits);
        EXPECT_EQ(got.loaded, c.loaded);
    }
}

// Negative integers and patterns that read as NaN keep their bits both ways.
TEST(PointSelection, PackedBitsAreTheIntegersLittleEndian)
{
    const PointSelection selection{1, -2, 0x7FF80001, 0x01020304};
    const PackedSelection packed = codefw::PackPointSelection(selection);
    EXPECT_EQ(Bits(packed.first), 0xFFFFFFFE00000001u);
    EXPECT_EQ(Bits(packed.second), 0x010203047FF80001u);
    EXPECT_EQ(codefw::UnpackPointSelection(packed), selection);
    const PointSelection allOnes{-1, -1, 0, 0};
    EXPECT_EQ(Bits(codefw::PackPair(-1, -1)), 0xFFFFFFFFFFFFFFFFu);
    EXPECT_EQ(codefw::UnpackPointSelection(codefw::PackPointSelection(allOnes)), allOnes);
    EXPECT_EQ(codefw::UnpackPair(codefw::PackPair(-7, 3)), (std::array<LONG, 2>{-7, 3}));
}

}  // namespace
}  // namespace point_selection_test
