/*
 * Checks how INT_ForResults takes over another object's state, formats values through the host's
 * unit service and loads texts through its module context. The host objects are reference counted,
 * so sharing is checked by counts as well as by pointers. Unit service and context are both
 * optional: without them the queries give 0 or an empty text. The error flag stays set until
 * Clear, so a test that forces two failures clears it in between.
 */
#include "common/codefw/int_for_results.h"

#include <gtest/gtest.h>

#include "common/codefw/tests/int_test_host.h"
#include "common/codefw/tests/test_host_values.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_object.h"
#include "host/objects/unit_service.h"
#include "platform/testing/test_paths.h"

namespace {

using codefw::INT_ForResults;

// How many references the object holds besides the caller's.
template <class T>
ULONG OtherRefs(T* object)
{
    // Release returns the count that is left, which still includes the caller's reference, hence
    // the 1 taken off. With the caller, source and view holding the object it returns 3, and the
    // result is 2.
    object->AddRef();
    return object->Release() - 1;
}

TEST(IntForResultsTest, AssignSharesTheHostObjectsAndCopiesTheDefinition)
{
    const host::MemberHostObjects host = inttest::HostOver(inttest::OnePointAt(0.0));
    auto units = host::CreateHostObject<host::UnitService>();
    // Declared before source and view, which keep its address, so it is destroyed after them.
    codefw::ModuleContext context;
    INT_ForResults source(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    source.SetPointData(host.forces.Get());
    source.SetSection(host.section.Get());
    source.SetMaterial(host.member.Get());
    source.SetContext(&context);
    source.SetUnitService(units.Get());
    source.SetMemberLength(6.5);
    *source.DefinitionParts().name = "B2";

    INT_ForResults view(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    view.Assign(source);
    EXPECT_EQ(view.GetPointData(), host.forces.Get());
    EXPECT_EQ(view.GetSection(), host.section.Get());
    EXPECT_EQ(view.GetMaterial(), host.member.Get());
    EXPECT_EQ(view.GetContext(), &context);
    EXPECT_EQ(view.GetUnitService(), units.Get());
    EXPECT_EQ(view.GetMemberLength(), 6.5);
    EXPECT_EQ(*view.DefinitionParts().name, "B2");
    EXPECT_EQ(OtherRefs(units.Get()), 2u);
    EXPECT_EQ(OtherRefs(host.forces.Get()), 2u);

    view.Assign(view);  // itself: nothing is let go
    EXPECT_EQ(view.GetPointData(), host.forces.Get());
    view.Reset();
    EXPECT_EQ(view.GetUnitService(), nullptr);
    // Reset gave back the view's reference only; the one left is source's.
    EXPECT_EQ(OtherRefs(units.Get()), 1u);
}

TEST(IntForResultsTest, InitUnitsAsksTheServiceForTheSystem)
{
    const host::CallLogging logging;
    INT_ForResults results(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    EXPECT_EQ(results.InitUnits(1), 0);  // no service
    auto units = host::CreateHostObject<host::UnitService>();
    results.SetUnitService(units.Get());
    EXPECT_EQ(results.InitUnits(2), 1);
    EXPECT_EQ(units->UnitSystem(), 2);
    EXPECT_EQ(results.InitUnits(99), 0);  // a system the host does not know
    // The 99 reached the service, so the refusal is the host's own. The first call, with 1, left
    // no entry because no service was bound yet.
    EXPECT_EQ(units->Log().ArgsOf(host::UnitService::SlotInit), (std::vector<std::string>{"2", "99"}));
}

TEST(IntForResultsTest, UnitFailuresSetTheFlag)
{
    auto units = host::CreateHostObject<host::UnitService>();
    INT_ForResults results(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    results.SetUnitService(units.Get());
    EXPECT_EQ(results.FormatValueWithUnit(1, 0.3), "300");  // a section dimension in mm
    EXPECT_EQ(results.GetError(), 0);
    units->Log().FailCall(host::UnitService::SlotGetName, 0, E_FAIL);
    EXPECT_EQ(results.UnitName(1), "");
    EXPECT_EQ(results.GetError(), 1);
    results.Clear();
    units->Log().FailCall(host::UnitService::SlotGetFactor, 0, E_FAIL);
    // 0.3 is kept from above: the results object asks the host once per value.
    EXPECT_EQ(results.FormatValueWithUnit(1, 0.3), "300");
    EXPECT_EQ(results.GetError(), 0);
    // 0.4 was not formatted before, so the factor is needed and its failure shows, as an empty
    // text rather than an unconverted number.
    EXPECT_EQ(results.FormatValueWithUnit(1, 0.4), "");
    EXPECT_EQ(results.GetError(), 1);
}

TEST(IntForResultsTest, TextsNeedAContextWithItsLibraryLoaded)
{
    INT_ForResults results(codefwtest::kTestHostValues, &variantmodule::CreateVariantRecord);
    EXPECT_EQ(results.LoadText(21214), "");
    codefw::ModuleContext context;
    results.SetContext(&context);
    EXPECT_EQ(results.LoadText(21027), "");  // nothing loaded

    auto site = host::CreateHostObject<host::ClientSite>();
    site->SetLanguageDirectory(test_paths::FromBin(CODEFW_TEST_LANGUAGE_DIR));
    // The site supplies the language directory, so it must be set before the library is loaded.
    context.SetHostClient(site.Get());
    ASSERT_TRUE(context.EnsureLanguageLibrary("codefw", "codefw"));
    EXPECT_EQ(results.LoadText(21027), "Beam");
    EXPECT_EQ(results.LoadText(1), "");  // the library has no string 1
    // The site is declared after the context and goes first, so the context lets go of the library
    // and the site while both still exist.
    context.FreeLibrary();
    context.SetHostClient(nullptr);
}

}  // namespace
