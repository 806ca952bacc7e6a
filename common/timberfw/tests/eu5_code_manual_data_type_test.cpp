#include <gtest/gtest.h>

#include "common/timberfw/eu5_code_manual_data_type.h"
#include "common/timberfw/tests/code_service_fixture.h"

namespace timberfw_test {
namespace {

class PackedDefinitionTest : public CodeServiceTest {
protected:
    void SetUp() override
    {
        CodeServiceTest::SetUp();
        stored_.Name = "stored beam";
        stored_.TimbClass = 3;
        stored_.LaterBuck = 3;
        stored_.CodeData.CurveValues = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
        record_.Name = "current";
        record_.TimbClass = 1;
    }
    void Load() { data_.LoadPackedDefinition(&record_); }

    timberfw::Eu5CodeManualDataType data_;
    MEMB_Definition stored_;
    MEMB_Definition record_;
};

TEST_F(PackedDefinitionTest, WithoutPackedDataTheRecordStays)
{
    const MEMB_Definition before = record_;
    Load();
    EXPECT_EQ(record_, before);
    data_.LoadPackedDefinition(nullptr);
}

// The stored definition read through a new definition object: that object's tag 2 and its
// member length of 1 when none is set come with it.
TEST_F(PackedDefinitionTest, AGoodBlockLoadsTheStoredDefinition)
{
    const std::vector<BYTE> block = PackedBlockOf(stored_);
    ASSERT_TRUE(record_.SetBuffer(block.data(), static_cast<LONG>(block.size())));
    Load();
    EXPECT_EQ(record_.Name, "stored beam");
    EXPECT_EQ(record_.TimbClass, 3);
    EXPECT_EQ(record_.LaterBuck, 3);
    EXPECT_EQ(record_.CodeId, 433);
    EXPECT_EQ(record_.MemberKind, 2);
    EXPECT_EQ(record_.MemberLength, 1.0);
}

// A block cut short, or one whose string count runs past its end, is refused before anything
// is read from it.
TEST_F(PackedDefinitionTest, ABlockThatDoesNotFitLeavesTheRecord)
{
    std::vector<BYTE> truncated = PackedBlockOf(stored_);
    truncated.pop_back();
    std::vector<BYTE> huge = membdef::PackDefinitionBlock("stored", DataStreamImage{{1}, {}, {}});
    huge[huge.size() - 4] = 0xFF;  // the string count, the last field: 0x7F0000FF
    huge[huge.size() - 1] = 0x7F;
    for (const std::vector<BYTE>* block : {&truncated, &huge}) {
        MEMB_Definition record = record_;
        ASSERT_TRUE(record.SetBuffer(block->data(), static_cast<LONG>(block->size())));
        const MEMB_Definition before = record;
        data_.LoadPackedDefinition(&record);
        EXPECT_EQ(record, before);
    }
}

// No definition class: nothing can be read.
TEST_F(PackedDefinitionTest, WithoutTheDefinitionClassTheRecordStays)
{
    const std::vector<BYTE> block = PackedBlockOf(stored_);
    ASSERT_TRUE(record_.SetBuffer(block.data(), static_cast<LONG>(block.size())));
    const MEMB_Definition before = record_;
    RevokeOwnClasses();
    Load();
    EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace timberfw_test
