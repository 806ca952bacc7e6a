/*
 * Checks who owns the battens object, the profile data and the serviceability results held by a
 * results object, and that copying or assigning such an object duplicates them. DesigningResults
 * makes battens of a class of its own, so a dynamic_cast tells them from the plain object.
 * SetBattensService and ClearBattensService switch between the two kinds, while Own and ExpectOwns
 * fill and compare all three owned objects around a copy. Two tests destroy the source before they
 * compare.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/libs/fwc/tests/presentation_records.h"
#include "hostapi/fwc/presentation.h"

namespace {

using fwc::testing::DesignedBattens;
using fwc::testing::MemberRecords;

// A module whose battens object is designed.
class DesigningResults : public CALC_CodePresentationInterface {
public:
    using CALC_CodePresentationInterface::CALC_CodePresentationInterface;
    // release gives up ownership to fit the raw pointer of the signature, so the caller has to
    // take the object over.
    CALC_BattensObject* CreateBattensObject() override { return std::make_unique<DesignedBattens>(150).release(); }
};

class OwnedObjects : public ::testing::Test {
protected:
    // Declared before results, which is built from it: members are initialised in the order of
    // their declaration.
    MemberRecords records;
    DesigningResults results{records.definition, records.param, records.state};
};

// The argument and IsBattensService run opposite ways: 1 asks for the plain object, after which
// IsBattensService is 0, and 0 asks for the module's object, after which it is 1.
TEST_F(OwnedObjects, SetBattensServiceTakesThePlainOrTheModulesObject)
{
    CALC_BattensObject* plain = results.SetBattensService(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(results.IsBattensService(), 0);
    EXPECT_EQ(dynamic_cast<DesignedBattens*>(plain), nullptr);

    CALC_BattensObject* designed = results.SetBattensService(0);
    ASSERT_NE(dynamic_cast<DesignedBattens*>(designed), nullptr);
    EXPECT_EQ(results.IsBattensService(), 1);
    // Designed battens stay, whatever is asked.
    EXPECT_EQ(results.SetBattensService(1), designed);
    EXPECT_EQ(results.GetBattensObject(), designed);
}

TEST_F(OwnedObjects, ClearBattensServiceWithBothMaximaZeroLeavesNoBattens)
{
    results.SetBattensService(0);
    ASSERT_EQ(results.IsBattensService(), 1);
    results.ClearBattensService();
    EXPECT_EQ(results.GetBattensObject(), nullptr);
    EXPECT_EQ(results.IsBattensService(), 0);
}

TEST_F(OwnedObjects, ClearBattensServiceKeepsNonZeroMaximaInAPlainObject)
{
    // One non-zero maximum is enough to keep an object. Both values, 0.0 and 2.5, have to move
    // from the designed object to the plain one.
    results.SetBattensService(0)->SetData(0.0, 2.5);
    results.ClearBattensService();
    CALC_BattensObject* kept = results.GetBattensObject();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(dynamic_cast<DesignedBattens*>(kept), nullptr);
    EXPECT_EQ(results.IsBattensService(), 0);
    EXPECT_DOUBLE_EQ(kept->GetQYmax(), 0.0);
    EXPECT_DOUBLE_EQ(kept->GetQZmax(), 2.5);
}

TEST_F(OwnedObjects, ClearBattensServiceWithoutDesignedBattensChangesNothing)
{
    CALC_BattensObject* plain = results.SetBattensService(1);
    plain->SetData(1.0, 0.0);
    results.ClearBattensService();
    // The same address is expected, not merely an equal object.
    EXPECT_EQ(results.GetBattensObject(), plain);
}

TEST_F(OwnedObjects, ServiceabilityResultsAreTakenAndFreed)
{
    results.SetLimitStateService(std::make_unique<CALC_Servicibility>());
    EXPECT_EQ(results.IsLimitStateService(), 1);
    // Replaces results already held. The answer stays 1 either way, so only a leak checker would
    // notice if the first object were not freed.
    results.SetLimitStateService(std::make_unique<CALC_Servicibility>());
    EXPECT_EQ(results.IsLimitStateService(), 1);
    results.SetLimitStateService(nullptr);
    EXPECT_EQ(results.IsLimitStateService(), 0);
}

// Fills every owned object with a value of its own, so that a copy can be compared.
void Own(CALC_ResultsPresentationInterface& results, int spacing, const char* section, double deflection)
{
    // Set on the member directly, since CreateBattensObject makes every object with a spacing of
    // 150 and the tests need others. The maxima are the same on each call; spacing, section and
    // deflection tell two filled objects apart.
    auto battens = std::make_unique<DesignedBattens>(spacing);
    battens->SetData(1.5, 2.5);
    results.Battens = std::move(battens);
    auto profile = std::make_unique<PROF_ProfData>();
    profile->SectionName = section;
    results.SetProfData(std::move(profile));
    auto service = std::make_unique<CALC_Servicibility>();
    service->Service.DeflectionY = deflection;
    service->Text = section;
    results.SetLimitStateService(std::move(service));
}

void ExpectOwns(CALC_ResultsPresentationInterface& results, int spacing, const char* section, double deflection)
{
    // The cast also shows that the copy kept the battens' class; copied as a plain
    // CALC_BattensObject, they would have lost Spacing. A failed ASSERT leaves only this function,
    // which is enough to protect the reads below it.
    auto* battens = dynamic_cast<DesignedBattens*>(results.GetBattensObject());
    ASSERT_NE(battens, nullptr);
    EXPECT_EQ(battens->Spacing, spacing);
    EXPECT_DOUBLE_EQ(battens->GetQZmax(), 2.5);
    ASSERT_NE(results.ProfData, nullptr);
    EXPECT_EQ(results.ProfData->SectionName, section);
    ASSERT_NE(results.Servicibility, nullptr);
    EXPECT_DOUBLE_EQ(results.Servicibility->Service.DeflectionY, deflection);
    EXPECT_EQ(results.Servicibility->Text, section);
}

// Under AddressSanitizer, a copy that shared the original's objects reads freed memory here.
TEST_F(OwnedObjects, CopyOutlivesTheOriginal)
{
    auto original = std::make_unique<DesigningResults>(records.definition, records.param, records.state);
    Own(*original, 150, "IPE 300", 0.012);
    const CALC_BattensObject* originalBattens = original->GetBattensObject();
    DesigningResults copy(*original);
    // Compared while the original is alive, because after it is freed its address could be given
    // out again.
    EXPECT_NE(copy.GetBattensObject(), originalBattens);
    original.reset();

    ExpectOwns(copy, 150, "IPE 300", 0.012);
    EXPECT_EQ(copy.Warnings(), 0x8014);
    EXPECT_EQ(copy.Definition, records.definition);
    EXPECT_EQ(copy.IsBattensService(), 1);
}

TEST_F(OwnedObjects, AssignmentReplacesWhatWasOwnedAndOutlivesTheSource)
{
    // The target already owns objects with other values, so the assignment has to replace them and
    // not just fill empty places.
    Own(results, 100, "HEA 200", 0.004);
    auto source = std::make_unique<DesigningResults>(records.definition, records.param, records.state);
    Own(*source, 250, "HEB 300", 0.020);
    results = *source;
    source.reset();
    ExpectOwns(results, 250, "HEB 300", 0.020);

    // An assignment that freed its own objects before copying from the source would lose them
    // here.
    results = results;
    ExpectOwns(results, 250, "HEB 300", 0.020);
}

TEST_F(OwnedObjects, CopyOfAnObjectWithoutOwnedObjectsOwnsNone)
{
    // Null pointers have to be copied as null; cloning without a check would dereference them.
    const DesigningResults copy(results);
    EXPECT_EQ(copy.GetBattensObject(), nullptr);
    EXPECT_EQ(copy.ProfData, nullptr);
    EXPECT_EQ(copy.IsLimitStateService(), 0);
    EXPECT_EQ(copy.IsLimitStateUltimate(), 1);
}

}  // namespace
