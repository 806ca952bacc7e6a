// The member results object over a results container of the test: what each slot hands the
// container and gives back to the host, its failures and its null pointers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/codefw/co_norm_memb_res.h"
#include "common/codefw/driver_hooks.h"
#include "common/codefw/module_record.h"
#include "common/codefw/testing/variant_module/variant_stream.h"
#include "common/codefw/tests/fake_memb_def.h"
#include "common/codefw/tests/fake_member_results.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "host/objects/client_site.h"
#include "host/objects/data_stream.h"
#include "host/objects/forces_data.h"
#include "host/objects/host_object.h"
#include "host/objects/member_data.h"
#include "host/objects/section_data.h"
#include "host/objects/unit_service.h"
#include "platform/com/bstr.h"
#include "platform/testing/test_paths.h"
#include "platform/testing/ref_count.h"

namespace {

using membrestest::FakeMemberResults;
using platform::BStr;
using platform::ComPtr;

using variantmodule::VariantRecord;

// A definition object of no framework (read through its stream), holding the test module's record.
struct VariantTraits {
    using Record = VariantRecord;
    // Saving delegates to the variant module's own stream writer, so the object under test reads
    // back what that module would have written.
    static int Write(const Record& record, HostDataStream* stream)
    {
        return variantmodule::WriteVariantRecord(record, stream);
    }
    // Only which 1 picks lengths[0]; 2 and any other number fall to lengths[1].
    static double Length(const Record& record, LONG which) { return record.lengths[which == 1 ? 0 : 1]; }
};
using FakeMembDef = membdeftest::BasicFakeMembDef<VariantTraits>;

// Views the fake's record as the test module's type. The results must already hold a record,
// because the pointer is dereferenced unchecked; the definition test asserts that before its first
// use.
const VariantRecord& Held(const FakeMemberResults& results)
{
    return codefw::RecordAs<VariantRecord>(*results.record);
}

// The container of the object made last, and the context every object of the test uses.
FakeMemberResults* g_made = nullptr;
// The object's FinalConstruct takes no arguments, so the fixture passes the context, the hooks and
// the wish for no container through these globals. They have to be set before Create and have no
// say in an object already made.
codefw::ModuleContext* g_context = nullptr;
bool g_withoutContainer = false;
codefw::ResultsObjectHooks g_hooks;
// A pairing no slot is given: what the fake holds until a slot asks.
const codefw::DeflectionSlots g_slotsNotAsked{.subjectOfValue = {0, 0, 0, 0}};

// Ownership goes to the object under test while g_made keeps a plain pointer for the test to look
// through. That pointer is good only as long as the object lives, and the next call replaces it.
std::unique_ptr<codefw::MemberResults> MakeFake()
{
    auto made = std::make_unique<FakeMemberResults>();
    g_made = made.get();
    return made;
}

// The smallest concrete class over CoNormMembRes: it adds nothing but the construction arguments,
// so the slots the tests call are the base class's own.
class TestMembRes : public codefw::CoNormMembRes {
public:
    HRESULT FinalConstruct()
    {
        // A null factory in first place stands for a module without a container; the result of
        // Construct becomes the result of creation.
        return Construct({g_withoutContainer ? nullptr : &MakeFake, g_context, "codefw", "codefw", g_hooks});
    }
};

using comtest::RefCount;

// Gives each test one finished object in res_ and its container in fake_. A test that needs other
// hooks sets g_hooks and creates a second object, because the fixture's was built with the default
// ones.
class CoNormMembResTest : public hostexchange::HostExchangeTest {
protected:
    void SetUp() override
    {
        HostExchangeTest::SetUp();
        // These three assignments must come before Create, which reads them through
        // FinalConstruct. The resets also keep one test's hooks or missing container from reaching
        // the next.
        g_context = &context_;
        g_withoutContainer = false;
        g_hooks = {};
        ASSERT_EQ(platform::ComObject<TestMembRes>::Create(nullptr, res_.Out()), S_OK);
        // Taken at once, because g_made moves on to the new container when a test creates another
        // object; fake_ goes on naming the one inside res_.
        fake_ = g_made;
    }
    void TearDown() override
    {
        // The object goes first, since its container was given a pointer to context_. From here on
        // fake_ points at nothing valid.
        res_.Reset();
        context_.FreeLibrary();
        context_.SetHostClient(nullptr);
        g_context = nullptr;
        HostExchangeTest::TearDown();
    }

    // A host client whose language libraries lie in dir.
    void WithHostClient(const std::string& dir)
    {
        // site_ keeps the client alive while the context uses it. A second call in the same test
        // replaces the client and so the directory searched.
        site_ = host::CreateHostObject<host::ClientSite>();
        site_->SetLanguageDirectory(dir);
        context_.SetHostClient(site_.Get());
    }

    // Declared before res_, so it is destroyed after it, even if a test ends without the Reset in
    // TearDown.
    codefw::ModuleContext context_;
    ComPtr<host::ClientSite> site_;
    ComPtr<IQDsnMembRes> res_;
    // Borrowed from the object in res_, never deleted here, and not to be used after res_ is
    // reset.
    FakeMemberResults* fake_ = nullptr;
};

TEST_F(CoNormMembResTest, ContainerKnowsItsContextAndOwner)
{
    EXPECT_EQ(fake_->context, &context_);
    // The owner is compared as the interface pointer the host holds, so the container can hand
    // that same pointer on.
    EXPECT_EQ(fake_->owner, res_.Get());
}

TEST_F(CoNormMembResTest, NoContainerNoObject)
{
    // The fixture's object already exists with its container; the flag touches only the Create
    // below.
    g_withoutContainer = true;
    ComPtr<IQDsnMembRes> none;
    // The failure inside FinalConstruct comes out as the result of Create, and the out pointer
    // stays empty so there is no half-built object to release.
    EXPECT_EQ(platform::ComObject<TestMembRes>::Create(nullptr, none.Out()), E_FAIL);
    EXPECT_FALSE(none);
}

TEST_F(CoNormMembResTest, NullOutPointersAreRefused)
{
    LONG l = 0;
    double d = 0.0;
    BSTR b = nullptr;
    // Each entry leaves out one out pointer and gives valid ones for the rest, so a slot with
    // several is tried once for each. The report entries also pass a null key, but that is not
    // what is refused: ReportKeys shows GetReportCount answering S_OK to a null key.
    const std::vector<std::function<HRESULT()>> slots = {
        [&] { return res_->GetStatus(0, nullptr); },
        [&] { return res_->GetResultValue(0, nullptr); },
        [&] { return res_->HasDetails(nullptr); },
        [&] { return res_->GetCheckActive(0, nullptr); },
        [&] { return res_->GetCheckRatio(0, nullptr); },
        [&] { return res_->GetCheckText(0, nullptr); },
        [&] { return res_->GetReportTemplate(nullptr); },
        [&] { return res_->GetDefinition(nullptr); },
        [&] { return res_->GetMember(nullptr); },
        [&] { return res_->GetSection(nullptr); },
        [&] { return res_->GetForces(nullptr); },
        [&] { return res_->ShowDialog(0, 0, nullptr); },
        [&] { return res_->GetTableSize(1, nullptr, &l); },
        [&] { return res_->GetTableSize(1, &l, nullptr); },
        [&] { return res_->GetColumnFlag(1, 1, nullptr, &l); },
        [&] { return res_->GetColumnFlag(1, 1, &l, nullptr); },
        [&] { return res_->GetTableCell(1, 3, 1, nullptr, &b, &l); },
        [&] { return res_->GetTableCell(1, 3, 1, &l, nullptr, &l); },
        [&] { return res_->GetTableCell(1, 3, 1, &l, &b, nullptr); },
        [&] { return res_->GetLineCount(nullptr); },
        [&] { return res_->GetLinePresent(1, nullptr); },
        [&] { return res_->GetLineGroup(1, nullptr); },
        [&] { return res_->GetLineText(1, 1, nullptr); },
        [&] { return res_->GetReportCount(nullptr, nullptr, &l); },
        [&] { return res_->GetReportCount(nullptr, &l, nullptr); },
        [&] { return res_->GetReportCondition(nullptr, nullptr, &l); },
        [&] { return res_->GetReportCondition(nullptr, &l, nullptr); },
        [&] { return res_->GetReportText(nullptr, nullptr, &l); },
        [&] { return res_->GetReportText(nullptr, &b, nullptr); },
        [&] { return res_->GetReportValue(nullptr, nullptr, &b, &l); },
        [&] { return res_->GetReportValue(nullptr, &b, nullptr, &l); },
        [&] { return res_->GetReportValue(nullptr, &b, &b, nullptr); },
    };
    // The lambdas carry no names, so the index is what identifies the slot that failed.
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i](), E_POINTER) << "case " << i;
    EXPECT_EQ(d, 0.0);
    // Several entries lend b as their valid text pointer. It must still be null, or a refused call
    // would have left a string that nobody frees.
    EXPECT_EQ(b, nullptr);
}

TEST_F(CoNormMembResTest, StatusByWhich)
{
    // Kind 0 translates the container's status: -1 becomes -3, 1 stays 1, and other values such as
    // -2 or 7 become 0. Kinds 1 and 2 answer 1 and -2 here under the default hooks, with the
    // record at 0. Any other kind fails and leaves the caller's 99 in place.
    const struct {
        LONG recordStatus;
        LONG which;
        HRESULT hr;
        LONG status;
    } cases[] = {
        {-1, 0, S_OK, -3}, {1, 0, S_OK, 1},  {0, 0, S_OK, 0},    {-2, 0, S_OK, 0},    {7, 0, S_OK, 0},
        {0, 1, S_OK, 1},   {0, 2, S_OK, -2}, {1, 3, E_FAIL, 99}, {1, -1, E_FAIL, 99},
    };
    for (const auto& c : cases) {
        fake_->status = c.recordStatus;
        // Set afresh for each case, so an answer left over from the case before cannot pass for a
        // new one.
        LONG status = 99;
        EXPECT_EQ(res_->GetStatus(c.which, &status), c.hr) << c.recordStatus << " " << c.which;
        EXPECT_EQ(status, c.status) << c.recordStatus << " " << c.which;
    }
}

TEST_F(CoNormMembResTest, ValuesByWhich)
{
    // The four valid numbers 0 to 3 index the container's values directly, with no reordering.
    for (LONG which = 0; which < 4; ++which) {
        double value = -1.0;
        EXPECT_EQ(res_->GetResultValue(which, &value), S_OK);
        EXPECT_EQ(value, fake_->values[static_cast<std::size_t>(which)]);
    }
    // One past the end and one before the start: both fail without reaching the array.
    for (LONG which : {4, -1}) {
        double value = -1.0;
        EXPECT_EQ(res_->GetResultValue(which, &value), E_FAIL);
        EXPECT_EQ(value, -1.0);  // untouched
    }
}

// With no deflection hooks the three check slots succeed without an answer: number and ratio keep
// what the caller had, and only the text is set, to an empty one.
TEST_F(CoNormMembResTest, SlotsWithFixedAnswers)
{
    LONG l = 5;
    double d = 5.0;
    BStr text;
    EXPECT_EQ(res_->Reserved10(1), E_FAIL);
    EXPECT_EQ(res_->HasDetails(&l), S_OK);
    EXPECT_EQ(l, 0);
    // HasDetails has just written 0, so the marker is put back to show that GetCheckActive writes
    // nothing.
    l = 5;
    EXPECT_EQ(res_->GetCheckActive(1, &l), S_OK);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(res_->GetCheckRatio(1, &d), S_OK);
    EXPECT_EQ(d, 5.0);
    EXPECT_EQ(res_->GetCheckText(1, text.Out()), S_OK);
    // An empty text and no text differ for a host: the slot has to give an allocated string, which
    // the comparison with "" alone need not show.
    ASSERT_NE(text.Get(), nullptr);
    EXPECT_EQ(text.ToUtf8(), "");
    EXPECT_EQ(res_->SetReportMode(3), S_OK);
}

// A module that answers the deflection checks and fails status 2: checks 0..3 come from the
// container with the module's pairing; any other check answers 0, 0.0 or no text with E_FAIL.
TEST_F(CoNormMembResTest, ModuleHooksAnswerStatusTwoAndTheDeflectionChecks)
{
    // Declared before res, so the pairing outlives the object that is given its address.
    const codefw::DeflectionSlots slots{.subjectOfValue = {3, 4, 1, 2}};
    // An empty status2 is what makes kind 2 fail; kind 1 keeps its default answer of 1. The hooks
    // must be in place before the second object is created.
    g_hooks = {.status2 = std::nullopt, .deflections = &slots};
    ComPtr<IQDsnMembRes> res;
    ASSERT_EQ(platform::ComObject<TestMembRes>::Create(nullptr, res.Out()), S_OK);
    // The second object's container; fake_ still belongs to the fixture's object, which has no
    // hooks.
    FakeMemberResults* fake = g_made;

    LONG status = 99;
    EXPECT_EQ(res->GetStatus(2, &status), E_FAIL);
    EXPECT_EQ(status, 99);
    EXPECT_EQ(res->GetStatus(1, &status), S_OK);
    EXPECT_EQ(status, 1);

    for (LONG check = 0; check < 4; ++check) {
        const auto k = static_cast<std::size_t>(check);
        LONG active = 99;
        EXPECT_EQ(res->GetCheckActive(check, &active), S_OK);
        EXPECT_EQ(active, fake->active[k]);
        double ratio = 99.0;
        // A check without a ratio fails but still writes 0.0 over the caller's 99, so the value is
        // defined either way.
        EXPECT_EQ(res->GetCheckRatio(check, &ratio), fake->ratios[k] ? S_OK : E_FAIL) << check;
        EXPECT_EQ(ratio, fake->ratios[k].value_or(0.0)) << check;
        BStr text;
        EXPECT_EQ(res->GetCheckText(check, text.Out()), S_OK);
        EXPECT_EQ(text.ToUtf8(), "check " + std::to_string(check));
    }
    // Addresses are compared, not contents: the container must receive the module's own pairing,
    // not a copy.
    EXPECT_EQ(fake->slotsSeen, &slots);

    // Outside 0 to 3 the out values are cleared as well as the call failing, unlike GetStatus and
    // GetResultValue, which leave them alone.
    for (LONG check : {-1, 4}) {
        LONG active = 99;
        double ratio = 99.0;
        EXPECT_EQ(res->GetCheckActive(check, &active), E_FAIL);
        EXPECT_EQ(active, 0);
        EXPECT_EQ(res->GetCheckRatio(check, &ratio), E_FAIL);
        EXPECT_EQ(ratio, 0.0);
        BSTR raw = reinterpret_cast<BSTR>(1);  // never read: the slot only writes it
        EXPECT_EQ(res->GetCheckText(check, &raw), E_FAIL);
        EXPECT_EQ(raw, nullptr);
    }
}

// A module whose results have deflection checks of their own: slots 14 to 16 ask them without a
// pairing, and status 1 follows them: 0 as soon as a check that is on has a ratio above 1.0 in
// magnitude, or none; a check that is off takes no part; exactly 1.0 passes.
TEST_F(CoNormMembResTest, OwnDeflectionChecksAnswerTheSlotsAndStatusOne)
{
    // No pairing is named here, so deflections keeps its default, and the value 1 given for
    // status2 turns kind 2 into a success.
    g_hooks = {.status1 = codefw::ServiceStatusAnswer::fromChecks, .status2 = 1};
    ComPtr<IQDsnMembRes> res;
    ASSERT_EQ(platform::ComObject<TestMembRes>::Create(nullptr, res.Out()), S_OK);
    FakeMemberResults* fake = g_made;
    fake->ownChecks = true;
    // A pointer no slot passes is put in beforehand. Finding null afterwards then proves that a
    // slot asked with no pairing, which a field that merely started as null would not.
    fake->slotsSeen = &g_slotsNotAsked;

    LONG active = 99;
    EXPECT_EQ(res->GetCheckActive(2, &active), S_OK);
    EXPECT_EQ(active, 1);
    double ratio = 99.0;
    EXPECT_EQ(res->GetCheckRatio(2, &ratio), S_OK);
    // The sign comes through to the host; only the status below looks at the magnitude.
    EXPECT_EQ(ratio, -0.25);
    BStr text;
    EXPECT_EQ(res->GetCheckText(2, text.Out()), S_OK);
    EXPECT_EQ(text.ToUtf8(), "check 2");
    EXPECT_EQ(fake->slotsSeen, nullptr);

    LONG status = 99;
    EXPECT_EQ(res->GetStatus(2, &status), S_OK);
    EXPECT_EQ(status, 1);
    // The two ratios go to checks 0 and 2, the others keep the fake's own answers. For 0.5 and
    // -1.2, check 0 passes, but the magnitude 1.2 exceeds 1.0 and the status falls to 0.
    const struct {
        std::optional<double> first, third;
        LONG status;
    } cases[] = {
        {0.5, -0.25, 1},        // check 1 is off: its ratio, none, takes no part
        {1.0, -1.0, 1},         // at the limit
        {0.5, -1.2, 0},         // beyond it downwards
        {1.0000001, 0.0, 0},    // just beyond it
        {std::nullopt, 0.0, 0}, // not formed
    };
    for (const auto& c : cases) {
        fake->ratios[0] = c.first;
        fake->ratios[2] = c.third;
        status = 99;
        EXPECT_EQ(res->GetStatus(1, &status), S_OK);
        // The -99 only marks a missing ratio in the failure message.
        EXPECT_EQ(status, c.status) << c.first.value_or(-99) << " " << c.third.value_or(-99);
    }
}

// A detailed report of a test: its template and the row the host sets.
class FakeDetailedReport final : public codefw::DetailedReport {
public:
    // A start value none of the calls below would set, so an untouched row can be told from one
    // set to 3 or -1.
    SHORT row = -7;
    std::string TemplateName() const override { return "detail.rtf"; }
    LONG GetTableKey(const std::string&) override { return 0; }
    LONG GetConditionKey(std::string&) override { return 0; }
    LONG GetTextKey(std::string&) override { return 0; }
    LONG GetValueKey(const std::string&, std::string&, std::string&) override { return 0; }
    void SetReportRow(SHORT r) override { row = r; }
    void SetMemberLength(double) override {}
};

// In the detailed mode slot 17 names the detailed report's template and slot 40 sets its row from
// the low 16 bits; outside it slot 40 changes nothing and slot 17 keeps the module's answer.
TEST_F(CoNormMembResTest, TheDetailedModeAnswersTheDetailedReport)
{
    // The plain pointer is taken before the move, because the container then owns the report and
    // the test still has to read its row.
    auto owned = std::make_unique<FakeDetailedReport>();
    FakeDetailedReport* detailed = owned.get();
    fake_->detailed = std::move(owned);
    // The fake is not yet in the detailed mode: the call succeeds, but the row stays at -7.
    EXPECT_EQ(res_->SetReportMode(3), S_OK);
    EXPECT_EQ(detailed->row, -7);
    BStr name;
    EXPECT_EQ(res_->GetReportTemplate(name.Out()), E_FAIL) << "no language named yet";

    // The template is now named although no language has been set, since the name comes from the
    // detailed report.
    fake_->detailedMode = true;
    EXPECT_EQ(res_->GetReportTemplate(name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "detail.rtf");
    // 0x10003 is 65539; its low 16 bits are 0x0003, so the row becomes 3.
    EXPECT_EQ(res_->SetReportMode(0x10003), S_OK);
    EXPECT_EQ(detailed->row, 3);
    // The 16 bits are read as signed: 0xFFFF arrives as row -1, not 65535.
    EXPECT_EQ(res_->SetReportMode(0xFFFF), S_OK);
    EXPECT_EQ(detailed->row, -1);
}

TEST_F(CoNormMembResTest, LanguageAndReportTemplate)
{
    BStr name;
    EXPECT_EQ(res_->GetReportTemplate(name.Out()), E_FAIL);  // no language named yet
    EXPECT_EQ(name.Get(), nullptr);
    // The client is there but its directory holds no library, so the failure comes from the
    // loading and leaves nothing loaded.
    WithHostClient(dir_);  // no language library there
    EXPECT_EQ(res_->SetLanguage(1), E_FAIL);
    EXPECT_FALSE(context_.IsLoaded());
    WithHostClient(test_paths::FromBin(CODEFW_TEST_LANGUAGE_DIR));
    EXPECT_EQ(res_->SetLanguage(1), S_OK);
    // The number is padded to three digits in the library's name: language 1 gives codefw_001.dll.
    EXPECT_EQ(context_.GetLanguageDllName(), "codefw_001.dll");
    EXPECT_EQ(res_->GetReportTemplate(name.Out()), S_OK);
    EXPECT_EQ(name.ToUtf8(), "codefw.rtf");
    // A failed change does not fall back: the library of language 1, loaded until now, is gone
    // afterwards.
    EXPECT_EQ(res_->SetLanguage(2), E_FAIL);  // no library of language 2
    EXPECT_FALSE(context_.IsLoaded());
}

TEST_F(CoNormMembResTest, UnitServiceAndUnitSystem)
{
    auto units = host::CreateHostObject<host::UnitService>();
    EXPECT_EQ(res_->SetUnitService(units.Get()), S_OK);
    EXPECT_EQ(fake_->units.Get(), units.Get());
    // The container reports failure with 0, yet the slot still answers S_OK and passes the unit
    // system on.
    fake_->initUnitsResult = 0;
    EXPECT_EQ(res_->InitUnits(3), S_OK);  // whatever the container answers
    EXPECT_EQ(fake_->unitSystem, 3);
    // Null is a valid argument here and makes the container let go of the service.
    EXPECT_EQ(res_->SetUnitService(nullptr), S_OK);
    EXPECT_FALSE(fake_->units);
}

TEST_F(CoNormMembResTest, SaveAndLoadForwardTheStream)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(res_->Load(stream.Get()), S_OK);
    EXPECT_EQ(fake_->loadedFrom, stream.Get());
    EXPECT_EQ(res_->Save(stream.Get()), S_OK);
    EXPECT_EQ(fake_->savedTo, stream.Get());
    // The container speaks in numbers and the slot in HRESULTs: its 0 has to reach the host as
    // E_FAIL.
    fake_->loadResult = 0;
    fake_->saveResult = 0;
    EXPECT_EQ(res_->Load(stream.Get()), E_FAIL);
    EXPECT_EQ(res_->Save(stream.Get()), E_FAIL);
    EXPECT_EQ(res_->Load(nullptr), E_FAIL);
    EXPECT_EQ(res_->Save(nullptr), E_FAIL);
}

TEST_F(CoNormMembResTest, DefinitionIsKeptOnlyWhenItsReadSucceeds)
{
    auto first = host::CreateHostObject<FakeMembDef>();
    first->record.name = "C1";
    // A negative length is a factor of the member length rather than a length, and has to be
    // resolved while the definition is taken over.
    first->record.lengths[0] = -2.0;
    first->memberLength = 4.0;
    // The count before the object knows the definition; later checks compare with it, so the
    // absolute number does not matter.
    const ULONG before = RefCount(first.Get());
    EXPECT_EQ(res_->SetDefinition(first.Get()), S_OK);
    ASSERT_TRUE(fake_->record);
    EXPECT_EQ(Held(*fake_).name, "C1");
    EXPECT_EQ(Held(*fake_).lengths[0], 8.0);  // -2 times 4 m
    EXPECT_EQ(fake_->memberLength, 4.0);
    // Exactly one reference is kept by the object under test.
    EXPECT_EQ(RefCount(first.Get()), before + 1);
    IQDsnMembDef* held = nullptr;
    EXPECT_EQ(res_->GetDefinition(&held), S_OK);
    EXPECT_EQ(held, first.Get());
    EXPECT_EQ(RefCount(first.Get()), before + 1);  // borrowed

    // Each failure leaves the definition and the record held so far.
    auto second = host::CreateHostObject<FakeMembDef>();
    second->record.name = "C2";
    // Each step first undoes the failure before it, so one cause is active at a time: the save
    // fails, then the member length, then the save succeeds with too little data in the stream.
    const std::vector<std::function<void()>> failures = {
        [&] { second->saveResult = E_FAIL; },
        [&] { second->saveResult = S_OK, second->lengthResult = E_FAIL; },
        [&] { second->lengthResult = S_OK, second->shortSave = true; },
    };
    for (std::size_t i = 0; i < failures.size(); ++i) {
        failures[i]();
        EXPECT_EQ(res_->SetDefinition(second.Get()), E_FAIL) << i;
        EXPECT_EQ(Held(*fake_).name, "C1") << i;
        EXPECT_EQ(res_->GetDefinition(&held), S_OK);
        EXPECT_EQ(held, first.Get()) << i;
    }
    // Only the first definition ever reached the container; the failed ones were stopped before
    // it.
    EXPECT_EQ(fake_->definitionsSet, 1);
    EXPECT_EQ(res_->SetDefinition(nullptr), E_FAIL);

    // Without a host stream class nothing can be read. (The length failure came before a save.)
    second->shortSave = false;
    // The second definition is sound again by now, so the failure can only come from the missing
    // stream class.
    WithoutHostClasses();
    EXPECT_EQ(res_->SetDefinition(second.Get()), E_FAIL);
    // Of the three failures above, the first and the last reached a save and the length failure
    // did not, which makes 2. The attempt just made stopped before a third.
    EXPECT_EQ(second->saves, 2);

    // The definition goes with the object.
    res_.Reset();
    // Back at the starting count: the object released its one reference, and the borrowed pointer
    // in held never added any.
    EXPECT_EQ(RefCount(first.Get()), before);
}

TEST_F(CoNormMembResTest, BoundHostDataIsLentBack)
{
    auto member = host::CreateHostObject<host::MemberData>();
    auto section = host::CreateHostObject<host::SectionData>();
    auto forces = host::CreateHostObject<host::ForcesData>();
    EXPECT_EQ(res_->BindMember(member.Get()), S_OK);
    EXPECT_EQ(res_->BindSection(section.Get()), S_OK);
    EXPECT_EQ(res_->BindForces(forces.Get()), S_OK);
    // Counted after binding, so the comparison below shows only what the getters do: they lend the
    // pointer without a reference, and the caller must not release it.
    const ULONG memberRefs = RefCount(member.Get());
    HostMemberData* m = nullptr;
    HostSectionData* s = nullptr;
    HostForcesData* f = nullptr;
    EXPECT_EQ(res_->GetMember(&m), S_OK);
    EXPECT_EQ(res_->GetSection(&s), S_OK);
    EXPECT_EQ(res_->GetForces(&f), S_OK);
    EXPECT_EQ(m, member.Get());
    EXPECT_EQ(s, section.Get());
    EXPECT_EQ(f, forces.Get());
    EXPECT_EQ(RefCount(member.Get()), memberRefs);
    // Null unbinds the member, and the getter then succeeds with null. SetDefinition differs: it
    // refuses null.
    EXPECT_EQ(res_->BindMember(nullptr), S_OK);
    EXPECT_EQ(res_->GetMember(&m), S_OK);
    EXPECT_EQ(m, nullptr);
}

TEST_F(CoNormMembResTest, DialogsByKind)
{
    LONG window = -1;
    // Kind 0 is the results dialog. The host's window number 77 becomes the parent handle, and the
    // dialog's handle comes back as a number.
    EXPECT_EQ(res_->ShowDialog(0, 77, &window), S_OK);
    EXPECT_EQ(window, 41);
    EXPECT_EQ(fake_->parentSeen.Id(), 77u);
    window = -1;
    EXPECT_EQ(res_->ShowDialog(1, 0, &window), E_FAIL);  // no serviceability dialog
    // A known kind without a dialog writes 0 over the -1, whereas the unknown kind 2 below leaves
    // the caller's value alone.
    EXPECT_EQ(window, 0);
    // An empty handle from the container counts as a failure to open.
    fake_->resultsDialog = HWND();
    EXPECT_EQ(res_->ShowDialog(0, 0, &window), E_FAIL);
    window = -1;
    EXPECT_EQ(res_->ShowDialog(2, 0, &window), E_FAIL);
    EXPECT_EQ(window, -1);
}

TEST_F(CoNormMembResTest, GridTablesByNumber)
{
    LONG rows = -1, columns = -1, result = -1, flag = -1, row = -1, empty = -1;
    BStr text;
    EXPECT_EQ(res_->GetTableSize(1, &rows, &columns), S_OK);
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(columns, 4);
    EXPECT_EQ(res_->GetTableSize(2, &rows, &columns), S_OK);
    // The host's table number 2 reaches the container as the serviceability table, which the fake
    // leaves empty with 0 rows and 0 columns.
    EXPECT_EQ(fake_->tableAsked, codefw::ResultTable::Service);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(res_->GetColumnFlag(1, 3, &result, &flag), S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(res_->GetColumnFlag(2, 2, &result, &flag), S_OK);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(res_->GetTableCell(1, 8, 2, &row, text.Out(), &empty), S_OK);
    EXPECT_EQ(text.ToUtf8(), "cell");
    EXPECT_EQ(row, 8);
    EXPECT_EQ(empty, 0);
    // A marker other than the requested row 8, so that a row written back would show.
    row = 55;
    EXPECT_EQ(res_->GetTableCell(2, 8, 2, &row, text.Out(), &empty), S_OK);
    EXPECT_EQ(text.ToUtf8(), "");
    EXPECT_EQ(row, 55);  // the serviceability table gives no row back
    EXPECT_EQ(empty, 1);
    // Only 1 and 2 name a table. For the rest no text is handed out, so the caller has nothing to
    // free.
    for (LONG table : {0, 3, -1}) {
        EXPECT_EQ(res_->GetTableSize(table, &rows, &columns), E_FAIL);
        EXPECT_EQ(res_->GetColumnFlag(table, 1, &result, &flag), E_FAIL);
        EXPECT_EQ(res_->GetTableCell(table, 3, 1, &row, text.Out(), &empty), E_FAIL);
        EXPECT_EQ(text.Get(), nullptr);
    }
}

TEST_F(CoNormMembResTest, ItemsForwardTheirNumbers)
{
    LONG count = 0, present = -1, group = -1;
    BStr text;
    EXPECT_EQ(res_->GetLineCount(&count), S_OK);
    EXPECT_EQ(count, 98);
    // The slots check no range: -3 and 150 lie outside the 98 lines reported above and still reach
    // the container. The text shows both numbers forwarded, as "-3/4" for item -3 and column 4.
    const struct {
        LONG item;
        LONG present;
        LONG group;
    } cases[] = {{0, 1, 0}, {9, 0, 2}, {12, 1, 5}, {-3, 0, -3}, {150, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(res_->GetLinePresent(c.item, &present), S_OK);
        EXPECT_EQ(present, c.present) << c.item;
        EXPECT_EQ(res_->GetLineGroup(c.item, &group), S_OK);
        EXPECT_EQ(group, c.group) << c.item;
        EXPECT_EQ(res_->GetLineText(c.item, 4, text.Out()), S_OK);
        EXPECT_EQ(text.ToUtf8(), std::to_string(c.item) + "/4");
    }
}

TEST_F(CoNormMembResTest, ReportKeys)
{
    LONG count = -1, present = -1, answer = -1, handled = -1;
    // The temporary BStr lives until the end of the full expression, so the key stays valid for
    // the whole call.
    EXPECT_EQ(res_->GetReportCount(BStr("Rows").Get(), &count, &present), S_OK);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(present, 1);
    // A missing key is no error: the slot succeeds and says through both zeros that nothing was
    // found.
    EXPECT_EQ(res_->GetReportCount(nullptr, &count, &present), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(present, 0);

    // Answer and handled have to be read together: a known condition that is off and an unknown
    // one both answer 0, and only handled tells them apart. An unknown key still returns S_OK.
    const struct {
        const char* key;
        LONG answer;
        LONG handled;
    } conditions[] = {{"Known=ON", 1, 1}, {"Known=OFF", 0, 1}, {"Other=ON", 0, 0}};
    for (const auto& c : conditions) {
        EXPECT_EQ(res_->GetReportCondition(BStr(c.key).Get(), &answer, &handled), S_OK);
        EXPECT_EQ(answer, c.answer) << c.key;
        EXPECT_EQ(handled, c.handled) << c.key;
    }

    BStr text;
    EXPECT_EQ(res_->GetReportText(BStr("Name").Get(), text.Out(), &handled), S_OK);
    EXPECT_EQ(text.ToUtf8(), "Member");
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(res_->GetReportText(BStr("Unknown").Get(), text.Out(), &handled), S_OK);
    // An unknown text key comes back as its own text with handled 0; an unknown value key, further
    // down, gives an empty text instead.
    EXPECT_EQ(text.ToUtf8(), "Unknown");
    EXPECT_EQ(handled, 0);

    BStr first, second;
    EXPECT_EQ(res_->GetReportValue(BStr("Ratio").Get(), first.Out(), second.Out(), &handled), S_OK);
    EXPECT_EQ(first.ToUtf8(), "0.75");
    EXPECT_EQ(second.ToUtf8(), "");
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(res_->GetReportValue(BStr("Unknown").Get(), first.Out(), second.Out(), &handled), S_OK);
    EXPECT_EQ(first.ToUtf8(), "");
    EXPECT_EQ(handled, 0);
}

}  // namespace
