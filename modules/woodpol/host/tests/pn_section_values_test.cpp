// woodpol's section properties as its checks read them: ids 2 to 27 by their host codes, the
// host's view of a constant section and of the start and end of a variable one, and the value
// along a tapered member.
#include <string>
#include <vector>

#include "common/codefw/not_checkable.h"
#include "host/objects/section_data.h"
#include "modules/woodpol/host/pn_section_values.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"

namespace {

using host::Call;
using host::SectionData;

// Each view holds 1000 times its number plus the host code, for codes 1 to 27.
std::shared_ptr<host::MemberModel> ViewsModel(LONG kind)
{
    auto model = std::make_shared<host::MemberModel>();
    model->points.resize(1);
    model->section.shapeIndex = 31;
    model->section.kind = kind;
    for (LONG view = 1; view <= 4; ++view)
        for (LONG code = 1; code <= 27; ++code) model->section.properties[view][code] = 1000.0 * view + code;
    return model;
}

class PnSectionValues : public pnhosttest::PnHostFixture {
protected:
    std::vector<Call> Calls() const { return objects_.section->Log().Calls(); }
    void ClearCalls() { objects_.section->Log().Clear(); }
};

// The property codes of ids 2 to 27 (2 -> 1 .. 5 -> 4, 6 -> 8, 7 -> 5 .. 9 -> 7, 10 -> 9 .. 15 ->
// 14, 16 -> 18, 17 -> 19, 18 -> 16, 19 -> 17, 20 to 27 unchanged), asked in view 1 of a constant
// section whatever the end.
TEST_F(PnSectionValues, IdsTwoToTwentySevenByTheirHostCodes)
{
    Bind(ViewsModel(0));
    constexpr LONG kCodes[] = {1,  2,  3,  4,  8,  5,  6,  7,  9,  10, 11, 12, 13,
                               14, 18, 19, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27};
    for (int id = 2; id <= 27; ++id) {
        const LONG code = kCodes[id - 2];
        for (int end : {0, 1}) {
            host_.SetSection(objects_.section.Get());  // nothing kept of the value before
            ClearCalls();
            EXPECT_EQ(in_.GetSectionValue(id, end), 1000.0 + code) << id;
            EXPECT_EQ(Calls().back(), (Call{SectionData::SlotGetProperty, "1, " + std::to_string(code)})) << id;
        }
    }
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonNone);
}

// Ids outside 2..27 have no host code: 0.0 without a property call and without an error.
TEST_F(PnSectionValues, IdsOutsideTheVocabularyAnswerZeroWithoutError)
{
    Bind(ViewsModel(1));
    for (int id : {0, 1, 28, 35, -3}) {
        ClearCalls();
        EXPECT_EQ(in_.GetSectionValue(id, 0), 0.0) << id;
        EXPECT_EQ(objects_.section->Log().CountOf(SectionData::SlotGetProperty), 0) << id;
    }
    EXPECT_EQ(host_.GetError(), 0);
}

// A variable section: view 2 at the start (end 0), view 3 at the end (end 1); every point asks
// afresh.
TEST_F(PnSectionValues, AVariableSectionIsAskedByItsEnd)
{
    Bind(ViewsModel(1));
    EXPECT_EQ(in_.GetSectionValue(2, 0), 2001.0);
    EXPECT_EQ(in_.GetSectionValue(2, 1), 3001.0);
    EXPECT_EQ(in_.GetSectionValue(6, 1), 3008.0);
    EXPECT_EQ(objects_.section->Log().ArgsOf(SectionData::SlotGetProperty),
              (std::vector<std::string>{"2, 1", "3, 1", "3, 8"}));
}

// A failed section call answers 0.0 and names the section as the data not read.
TEST_F(PnSectionValues, AFailedSectionReadIsTheReason)
{
    Bind(ViewsModel(1));
    objects_.section->Log().FailCall(SectionData::SlotGetProperty, 0, E_FAIL);
    EXPECT_EQ(in_.GetSectionValue(23, 0), 0.0);
    EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadSection);
}

// Along a tapered member, h (id 2, code 1) runs from the ends' 4001 (view 4) to the mid-span's
// 3001 (view 3), symmetric about mid-span: x = 0.25 and 0.75 give 4001 + (3001 - 4001) * 0.5 =
// 3501; x = 0.5 the mid-span value, x = 0 the ends'.
TEST_F(PnSectionValues, ATaperedMemberBetweenItsEndsAndMidSpan)
{
    Bind(ViewsModel(1));
    EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, 0.5, 2), 3001.0);
    EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, 0.0, 2), 4001.0);
    EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, 0.25, 2), 3501.0);
    EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, 0.75, 2), 3501.0);
    EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, 0.25, 28), 0.0);
    EXPECT_EQ(host_.GetError(), 0);
}

// A prismatic member has one value wherever asked: view 1.
TEST_F(PnSectionValues, APrismaticMemberIgnoresThePosition)
{
    Bind(ViewsModel(0));
    for (double x : {0.0, 0.3, 0.5, 1.0}) EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, x, 21), 1021.0) << x;
    EXPECT_EQ(host_.GetError(), 0);
}

// No section, or a section whose kind or end value cannot be read: 0.0 and the error flag.
TEST_F(PnSectionValues, ATaperedValueThatCannotBeReadSetsTheFlag)
{
    Bind(ViewsModel(1));
    const int failing[] = {SectionData::SlotGetSectionKind, SectionData::SlotGetProperty};
    for (int slot : failing) {
        host_.Clear();
        objects_.section->Log().ClearFaults();
        objects_.section->Log().FailCall(slot, 1, E_FAIL);
        EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, 0.25, 2), 0.0) << slot;
        EXPECT_EQ(in_.FailedReadReason(), codefw::kReasonUnreadSection) << slot;
    }
    host_.Clear();
    host_.SetSection(nullptr);
    EXPECT_EQ(woodpol::GetTaperedSectionValue(host_, 0.25, 2), 0.0);
    EXPECT_EQ(host_.GetError(), 1);
}

}  // namespace
