/*
 * Checks what a results object answers from the records it is constructed with, and what happens
 * to those records when they are changed, handed out, replaced or archived. Most tests build a
 * fresh MemberRecords, construct the object from it and compare its answers with the literals that
 * MemberRecords sets, so a value changed there has to be changed here as well. The detailed-design
 * object is built from the definition and the parameters alone. The archive tests share a fixture
 * that has already stored one object, so each of them only loads the bytes into an empty target.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "host/libs/fwc/tests/presentation_records.h"
#include "hostapi/fwc/presentation.h"
#include "platform/text/archive.h"

namespace {

using fwc::testing::MemberRecords;

TEST(CodePresentation, NewObjectAnswersFromTheRecordsItWasMadeFrom)
{
    MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    EXPECT_EQ(results.IsCOM(), 0);
    EXPECT_EQ(results.IsLimitStateUltimate(), 1);
    EXPECT_EQ(results.IsLimitStateService(), 0);
    EXPECT_EQ(results.Warnings(), 0x8014);
    EXPECT_EQ(results.Code(), 6770);
    EXPECT_EQ(results.PresentationKind, -1);
    EXPECT_EQ(results.ProfileCODE(), 20);
    EXPECT_STREQ(results.ProfileName(), "IPE 300");
    EXPECT_STREQ(results.MaterialName(), "S235");
    EXPECT_EQ(results.GetBattensObject(), nullptr);
    // With no profile set on the object, the pointer leads into the object's own Param, so it is
    // valid only as long as the object lives.
    EXPECT_EQ(results.GetProfData(), &results.Param.Profile);
}

TEST(CodePresentation, CopiesTakenWhenMadeDoNotFollowTheHostsRecords)
{
    MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    // One field in each record changes after construction; an object that only referred to the
    // records would now answer 0, 1 and HEA 200.
    records.state.Flags = 0;
    records.definition.CodeCalc.CodeNumber = 1;
    records.param.Profile.SectionName = "HEA 200";
    EXPECT_EQ(results.Warnings(), 0x8014);
    EXPECT_EQ(results.Code(), 6770);
    EXPECT_STREQ(results.ProfileName(), "IPE 300");
    ASSERT_NE(results.GetResultsState(), nullptr);
    // The address shows that the state is a copy, the old flags on the next line that it was taken
    // before the change above.
    EXPECT_NE(results.GetResultsState(), &records.state);
    EXPECT_EQ(results.GetResultsState()->Flags, 0x8014);
}

TEST(CodePresentation, GetDataCopiesItsRecordsOut)
{
    const MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    // Both start default-constructed, so the values compared below can only have come from
    // GetData.
    MEMB_Definition definition;
    CALC_Param param;
    EXPECT_EQ(results.GetData(definition, param), 1);
    EXPECT_EQ(definition, records.definition);
    EXPECT_EQ(param.Profile, records.param.Profile);
    EXPECT_EQ(param.Forces, records.param.Forces);
    EXPECT_EQ(param.Material, records.param.Material);
}

// verifKind goes into the state; the five numbers after it are the expected answers, in the order
// of the bits 1, 2, 4, 8 and 16.
struct VerifKindCase {
    const char* name;
    LONG verifKind;
    int manual, members, groups, dimensioning, optimization;
};

class VerifKindBits : public ::testing::TestWithParam<VerifKindCase> {};

TEST_P(VerifKindBits, EachKindReadsItsOwnBit)
{
    const VerifKindCase& c = GetParam();
    MemberRecords records;
    // Replaces the members kind that MemberRecords sets. It has to come before the object is made,
    // which keeps its own copy of the state.
    records.state.VerifKind = c.verifKind;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    EXPECT_EQ(results.IsManualVerif(), c.manual);
    EXPECT_EQ(results.IsMembersVerif(), c.members);
    EXPECT_EQ(results.IsGroupsVerif(), c.groups);
    EXPECT_EQ(results.IsDimensioning(), c.dimensioning);
    EXPECT_EQ(results.IsOptimization(), c.optimization);
}

// The single bits show that no query reads another's bit. 1 | 4 | 16 = 21 shows that kinds
// combine: manual, groups and optimization answer 1, the other two 0. 32 | 64 = 96 is not zero yet
// sets none of the five bits, so a query that only tested for a non-zero kind would fail there.
INSTANTIATE_TEST_SUITE_P(Bits, VerifKindBits,
                         ::testing::Values(VerifKindCase{"None", 0, 0, 0, 0, 0, 0},
                                           VerifKindCase{"Manual", 1, 1, 0, 0, 0, 0},
                                           VerifKindCase{"Members", 2, 0, 1, 0, 0, 0},
                                           VerifKindCase{"Groups", 4, 0, 0, 1, 0, 0},
                                           VerifKindCase{"Dimensioning", 8, 0, 0, 0, 1, 0},
                                           VerifKindCase{"Optimization", 16, 0, 0, 0, 0, 1},
                                           VerifKindCase{"ManualGroupsOptimization", 1 | 4 | 16, 1, 0, 1, 0, 1},
                                           VerifKindCase{"HigherBitsOnly", 32 | 64, 0, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<VerifKindCase>& info) { return std::string(info.param.name); });

TEST(CodePresentation, ProfileDataSetOnTheObjectIsTheOneShown)
{
    const MemberRecords records;
    CALC_CodePresentationInterface results(records.definition, records.param, records.state);
    auto profile = std::make_unique<PROF_ProfData>();
    profile->SectionName = "HEB 300";
    // Taken before the move, which leaves profile empty. The object must hand out this same
    // address, not that of a copy.
    PROF_ProfData* set = profile.get();
    results.SetProfData(std::move(profile));
    EXPECT_EQ(results.GetProfData(), set);
    // Null takes the set profile away again, and the answer falls back to the one inside Param.
    results.SetProfData(nullptr);
    EXPECT_EQ(results.GetProfData(), &results.Param.Profile);
}

TEST(DetDesPresentation, AnswersDetailedDesignAndKeepsWhatItIsGiven)
{
    const MemberRecords records;
    CALC_DetDesPresentationInterface detailed(records.definition, records.param);
    EXPECT_EQ(detailed.PresentationKind, -1);
    EXPECT_EQ(detailed.IsLimitStateUltimate(), 0);
    EXPECT_EQ(detailed.IsDetailedDesign(), 1);
    EXPECT_EQ(detailed.ProfileCODE(), 20);
    EXPECT_STREQ(detailed.ProfileName(), "IPE 300");
    EXPECT_EQ(detailed.GetProfData(), &detailed.Param.Profile);

    CALC_DetDesData data;
    data.IntsA[5] = 6;
    data.Lists[4] = {1, 2, 3};
    data.IntsC[0] = -1;
    // The setters are called through the base and the values read from the derived object, which
    // shows that the calls reach it by way of the base's interface.
    CALC_ResultsPresentationInterface& base = detailed;
    base.SetCurrentDetDes(3);
    base.SetDetDesData(data);
    EXPECT_EQ(detailed.CurrentDetDes, 3);
    EXPECT_EQ(detailed.DetDesData, data);
}

class CodePresentationArchive : public ::testing::Test {
protected:
    // The storing object is gone before a test starts, so what target reads can only come from the
    // bytes in archive.
    CodePresentationArchive()
    {
        CALC_CodePresentationInterface stored(source.definition, source.param, source.state);
        stored.Serialize(archive);
    }

    MemberRecords source;
    CArchive archive;
    // Made from default records, so it holds none of the source's values until a load succeeds.
    CALC_CodePresentationInterface target{MEMB_Definition(), CALC_Param(), CALC_ResultsState()};
};

TEST_F(CodePresentationArchive, ReadsBackTheParametersAndTheState)
{
    // An archive built from bytes loads, a default-constructed one stores; the same Serialize
    // serves both directions.
    CArchive loading(archive.Bytes());
    target.Serialize(loading);
    EXPECT_TRUE(loading.IsGood());
    // Nothing left over means that loading consumed as many bytes as storing wrote.
    EXPECT_EQ(loading.Remaining(), 0u);
    EXPECT_EQ(target.Param.Profile, source.param.Profile);
    EXPECT_EQ(target.Param.Forces, source.param.Forces);
    EXPECT_EQ(target.Warnings(), 0x8014);
    EXPECT_EQ(target.IsMembersVerif(), 1);
}

// Cut inside the state: the parameters read whole are not kept without it.
TEST_F(CodePresentationArchive, ShortArchiveKeepsNeitherRecord)
{
    const std::vector<BYTE>& bytes = archive.Bytes();
    // The span only views the bytes that archive holds. Dropping the last four lets the load start
    // well and run out near its end.
    CArchive loading(std::span<const BYTE>(bytes.data(), bytes.size() - 4));
    target.Serialize(loading);
    EXPECT_FALSE(loading.IsGood());
    EXPECT_EQ(target.Param.Profile, PROF_ProfData());
    EXPECT_EQ(target.Warnings(), 0);
}

}  // namespace
