// The model's arrays: allocation, resize and release, for every record type through its own
// functions, and the owner that frees a model's arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"

namespace {

using namespace nenlib;

// The resize, free and count functions of one record type.
#define NLIB_ARRAY_TRAITS(Name, Record)                                                  \
    struct Name##Traits {                                                                \
        using Type = Record;                                                             \
        static int16_t Resize(int16_t n, Record** a) { return Resize##Name##Array(n, a); } \
        static void Free(Record** a) { Free##Name##Array(a); }                           \
        static int16_t Count(const Record* a) { return Count##Name##Array(a); }          \
    };
NLIB_ARRAY_TRAITS(Section, NLIB_Section)
NLIB_ARRAY_TRAITS(Material, NLIB_Material)
NLIB_ARRAY_TRAITS(Segment, NLIB_Segment)
NLIB_ARRAY_TRAITS(Point, NLIB_Point)
NLIB_ARRAY_TRAITS(Force, NLIB_PointForces)
NLIB_ARRAY_TRAITS(PointFlag, NLIB_PointFlag)
NLIB_ARRAY_TRAITS(CheckLine, NLIB_CheckLine)
#undef NLIB_ARRAY_TRAITS

template <class Traits>
class ModelArrayTest : public testing::Test {
protected:
    using Record = typename Traits::Type;

    ~ModelArrayTest() override { Traits::Free(&array_); }

    // Every byte of record i set to a marker of i.
    void Mark(int i) { std::memset(&array_[i], 0x40 + i, sizeof(Record)); }
    bool IsMarked(int i) const { return AllBytes(i, static_cast<unsigned char>(0x40 + i)); }
    bool IsZero(int i) const { return AllBytes(i, 0); }

    // An array of `from` records, the first two marked, resized to `to`: the marks stay.
    void ResizeMarked(int16_t from, int16_t to)
    {
        ASSERT_EQ(1, Traits::Resize(from, &array_));
        Mark(0);
        Mark(1);
        ASSERT_EQ(1, Traits::Resize(to, &array_));
        EXPECT_EQ(to, Traits::Count(array_));
        EXPECT_TRUE(IsMarked(0));
        EXPECT_TRUE(IsMarked(1));
    }

    bool AllBytes(int i, unsigned char value) const
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&array_[i]);
        return std::all_of(bytes, bytes + sizeof(Record), [value](unsigned char b) { return b == value; });
    }

    Record* array_ = nullptr;
};

using RecordTypes = testing::Types<SectionTraits, MaterialTraits, SegmentTraits, PointTraits, ForceTraits,
                                   PointFlagTraits, CheckLineTraits>;
TYPED_TEST_SUITE(ModelArrayTest, RecordTypes);

TYPED_TEST(ModelArrayTest, ANullArrayGetsZeroedRecords)
{
    ASSERT_EQ(1, TypeParam::Resize(3, &this->array_));
    ASSERT_NE(nullptr, this->array_);
    EXPECT_EQ(3, TypeParam::Count(this->array_));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(this->IsZero(i)) << i;
    }
}

TYPED_TEST(ModelArrayTest, CountZeroOnANullArrayAllocatesNothingAndFails)
{
    EXPECT_EQ(0, TypeParam::Resize(0, &this->array_));
    EXPECT_EQ(nullptr, this->array_);
    EXPECT_EQ(0, TypeParam::Count(this->array_));
}

TYPED_TEST(ModelArrayTest, AResizeToTheCurrentSizeAnswersTheSameArrayWithItsRecords)
{
    ASSERT_EQ(1, TypeParam::Resize(2, &this->array_));
    auto* before = this->array_;
    this->ResizeMarked(2, 2);
    EXPECT_EQ(before, this->array_);
}

TYPED_TEST(ModelArrayTest, GrowingKeepsTheOldRecordsAndZeroesTheNewOnes)
{
    this->ResizeMarked(2, 5);
    for (int i = 2; i < 5; ++i) {
        EXPECT_TRUE(this->IsZero(i)) << i;
    }
}

TYPED_TEST(ModelArrayTest, ShrinkingKeepsTheLeadingRecords) { this->ResizeMarked(4, 2); }

TYPED_TEST(ModelArrayTest, AFailedResizeLeavesTheArrayAsItWas)
{
    ASSERT_EQ(1, TypeParam::Resize(2, &this->array_));
    this->Mark(1);
    auto* before = this->array_;
    for (int16_t count : {int16_t{0}, int16_t{-1}}) {
        EXPECT_EQ(0, TypeParam::Resize(count, &this->array_)) << count;
        EXPECT_EQ(before, this->array_);
        EXPECT_EQ(2, TypeParam::Count(this->array_));
        EXPECT_TRUE(this->IsMarked(1));
    }
}

TYPED_TEST(ModelArrayTest, FreeSetsTheArrayToNullAndANullArrayIsLeftAlone)
{
    ASSERT_EQ(1, TypeParam::Resize(2, &this->array_));
    TypeParam::Free(&this->array_);
    EXPECT_EQ(nullptr, this->array_);
    TypeParam::Free(&this->array_);
    EXPECT_EQ(nullptr, this->array_);
    TypeParam::Free(nullptr);
}

// A model with every array allocated; the leak check of the test run sees any array left.
void AllocateEveryArray(NLIB_Model& model)
{
    ASSERT_EQ(1, ResizeSegmentArray(2, &model.Geometry.Segments));
    ASSERT_EQ(1, ResizePointArray(10, &model.Geometry.Points));
    ASSERT_EQ(1, ResizeForceArray(4, &model.Member.Forces));
    ASSERT_EQ(1, ResizePointFlagArray(4, &model.Activity.PointLoaded));
    ASSERT_EQ(1, ResizeCheckLineArray(20, &model.CheckLines));
    ASSERT_EQ(1, ResizeSectionArray(1, &model.Sections));
    ASSERT_EQ(1, ResizeSectionArray(1, &model.InitialSections));
    ASSERT_EQ(1, ResizeMaterialArray(1, &model.Materials));
    model.Geometry.SegmentCount = 1;
    model.Geometry.PointCount = 4;
    model.CheckLineCount = 3;
}

void ExpectNoArrays(const NLIB_Model& model)
{
    EXPECT_EQ(nullptr, model.Geometry.Segments);
    EXPECT_EQ(nullptr, model.Geometry.Points);
    EXPECT_EQ(nullptr, model.Member.Forces);
    EXPECT_EQ(nullptr, model.Activity.PointLoaded);
    EXPECT_EQ(nullptr, model.CheckLines);
    EXPECT_EQ(nullptr, model.Sections);
    EXPECT_EQ(nullptr, model.InitialSections);
    EXPECT_EQ(nullptr, model.Materials);
    EXPECT_EQ(0, model.Geometry.SegmentCount);
    EXPECT_EQ(0, model.Geometry.PointCount);
    EXPECT_EQ(0, model.CheckLineCount);
}

TEST(ModelArrays, TheOwnerFreesEveryArrayOfTheModelWhenItGoes)
{
    NLIB_Model model{};
    {
        NLIB_ModelArrays owner(model);
        AllocateEveryArray(model);
    }
    ExpectNoArrays(model);
}

TEST(ModelArrays, TheOwnerFreesAModelBuiltOnlyInPart)
{
    NLIB_Model model{};
    {
        NLIB_ModelArrays owner(model);
        ASSERT_EQ(1, ResizeSectionArray(1, &model.Sections));
        ASSERT_EQ(1, ResizeMaterialArray(1, &model.Materials));
    }
    ExpectNoArrays(model);
}

}  // namespace
