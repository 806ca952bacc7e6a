// steelru's member calculation object as the host runs it, made by the module's code service over
// the reference host's column: every point is not checkable until the SNiP checks come, the
// reason travels into the messages and the results object, and the point selection with it.
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/calc_params.h"
#include "host/objects/data_stream.h"
#include "host/objects/observing_class_factory.h"
#include "hostapi/host_data_stream.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/result_stream.h"
#include "modules/steelru/tests/code_service_fixture.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"

namespace steelru_test {
namespace {

using platform::BStr;
using platform::ComPtr;

// The members here have no section: every point is not checkable for that.
const std::string kNotAvailable =
    "Not checkable because a section value the checks divide by is zero, negative or no number: ";

// Two 32-bit integers as the bits of one double: the first in the low half.
std::uint64_t PairBits(LONG low, LONG high)
{
    return (std::uint64_t{static_cast<std::uint32_t>(high)} << 32) | static_cast<std::uint32_t>(low);
}

class SteelruMembCalc : public MembCalcTest {
protected:
    void TearDown() override
    {
        items_.clear();
        MembCalcTest::TearDown();
    }

    LONG Calculate()
    {
        LONG status = 99;
        EXPECT_EQ(calc_->Calculate(&status), S_OK);
        return status;
    }

    std::string MessageText(LONG index)
    {
        BStr text;
        const HRESULT hr = calc_->GetMessageText(index, 1, text.Out());
        return SUCCEEDED(hr) ? text.ToUtf8() : "failed";
    }

    LONG MessageCount()
    {
        LONG count = -1;
        EXPECT_EQ(calc_->GetMessageCount(&count), S_OK);
        return count;
    }

    // The column bound as host item `item`, calculated and its messages collected.
    void CalculateItem(LONG item)
    {
        auto model = std::make_shared<host::MemberModel>(*model_);
        model->itemNumber = item;
        items_.push_back(host::CreateMemberHostObjects(model));
        ASSERT_NO_FATAL_FAILURE(BindHostData(calc_.Get(), items_.back()));
        EXPECT_EQ(Calculate(), -2);
        ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    }

    // The host's data streams from now on come from a factory that prepares each with setup.
    void StreamsPreparedBy(std::function<void(host::DataStream&)> setup)
    {
        hostClasses_.reset();
        streams_ = host::CreateHostObject<host::ObservingClassFactory<host::DataStream>>();
        streams_->SetSetup(std::move(setup));
        streams_->KeepCreated();
        ASSERT_NO_FATAL_FAILURE(RegisterClass(CLSID_HostDataStream, streams_.Get()));
    }

    std::vector<host::MemberHostObjects> items_;
    ComPtr<host::ObservingClassFactory<host::DataStream>> streams_;
};

TEST_F(SteelruMembCalc, FixedAnswersReportWithTwo)
{
    const struct {
        std::function<HRESULT(LONG*)> slot;
        LONG value;
    } cases[] = {
        {[&](LONG* v) { return calc_->CanCalculate(v); }, 1},
        {[&](LONG* v) { return calc_->CanUseAdjoining(v); }, 1},
        {[&](LONG* v) { return calc_->CanReport(v); }, 2},
        {[&](LONG* v) { return calc_->GetNeedsForces(v); }, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        LONG value = 99;
        EXPECT_EQ(cases[i].slot(&value), S_OK) << i;
        EXPECT_EQ(value, cases[i].value) << i;
        EXPECT_EQ(cases[i].slot(nullptr), E_POINTER) << i;
    }
}

// The check is not there yet: the point is not checkable (-2), never passed, with a ratio of 0,
// and the host's admissible ratio is asked once.
TEST_F(SteelruMembCalc, EveryPointIsNotCheckable)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), -2);
    double ratio = -1.0;
    EXPECT_EQ(calc_->GetRatio(&ratio), S_OK);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(objects_.calcParams->Log().ArgsOf(host::CalcParams::SlotGetCaseReal), std::vector<std::string>{"2"});
    EXPECT_EQ(calc_->Calculate(nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetRatio(nullptr), E_POINTER);
}

// The reason is one message over the items collected, its language string filled once: the
// reason, then the items; ten items at most, then " ... ". Collecting twice after one
// calculation lists the item once.
TEST_F(SteelruMembCalc, TheReasonIsOneMessageOverTheItems)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(MessageCount(), 0);
    EXPECT_EQ(Calculate(), -2);
    EXPECT_EQ(MessageCount(), 0);  // collected only when the host asks
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    EXPECT_EQ(MessageCount(), 1);
    EXPECT_EQ(MessageText(1), kNotAvailable + "12");
    for (LONG item = 101; item <= 112; ++item) ASSERT_NO_FATAL_FAILURE(CalculateItem(item));
    EXPECT_EQ(MessageCount(), 1);
    EXPECT_EQ(MessageText(1), kNotAvailable + "12, 101, 102, 103, 104, 105, 106, 107, 108, 109 ... ");
    BStr text;
    EXPECT_EQ(calc_->GetMessageText(1, 1, nullptr), E_POINTER);
    EXPECT_EQ(calc_->GetMessageCount(nullptr), E_POINTER);
}

// The host's index walks the eight lists and then the reasons: 0 finds the first list while it is
// empty, an index past the lists and a negative one the last list, each with no items.
TEST_F(SteelruMembCalc, IndexesBesideTheListsFindTheFirstOrLastList)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), -2);
    ASSERT_EQ(calc_->UpdateMessages(1), S_OK);
    const struct {
        LONG index;
        std::string text;
    } cases[] = {
        {1, kNotAvailable + "12"},
        {0, "Lateral-torsional buckling was not checked for: "},
        {2, "Section shape not supported by the SNiP II-23-81 checks for: "},
        {-1, "Section shape not supported by the SNiP II-23-81 checks for: "},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageText(c.index), c.text) << c.index;
}

// Other values than 1 collect nothing and keep the definition read.
TEST_F(SteelruMembCalc, OnlyOneCollectsTheMessages)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), -2);
    for (LONG what : {0L, 2L, -1L}) {
        ASSERT_EQ(calc_->UpdateMessages(what), S_OK);
        EXPECT_EQ(MessageCount(), 0) << what;
    }
}

// The results object made from the calculation: the verdict and the values of the record (both
// slenderness values and the ratio 0, the case's admissible ratio), and the four selection
// integers in the bits of the text block's first two doubles.
TEST_F(SteelruMembCalc, ResultsCarryTheRecordAndTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    ASSERT_EQ(calc_->SelectPoint(3, 7, -1, 65536), S_OK);
    EXPECT_EQ(Calculate(), -2);
    ComPtr<IQDsnMembRes> res;
    ASSERT_EQ(calc_->CreateResults(res.Out()), S_OK);
    ASSERT_TRUE(res);
    // The host knows passed (1), failed (0) and limit slenderness reached (-3): a point not
    // checked reads as not passed.
    LONG status = 99;
    EXPECT_EQ(res->GetStatus(0, &status), S_OK);
    EXPECT_EQ(status, 0);
    const double expected[] = {0.0, 0.0, 0.0, kColumnRatioLimit};
    for (LONG which = 0; which < 4; ++which) {
        double value = -1.0;
        EXPECT_EQ(res->GetResultValue(which, &value), S_OK) << which;
        EXPECT_EQ(value, expected[which]) << which;
    }
    double value = -1.0;
    EXPECT_EQ(res->GetResultValue(4, &value), E_FAIL);

    auto saved = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(res->Save(saved.Get()), S_OK);
    steelru::CODE_Result record;
    ASSERT_EQ(steelru::ReadResultsRecord(saved.Get(), record), 1);
    EXPECT_EQ(record.Status, -2);
    EXPECT_EQ(record.NotCheckableReason(), 21721);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(record.ResultText.textValue1), PairBits(3, 7));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(record.ResultText.textValue2), PairBits(-1, 65536));
    EXPECT_EQ(calc_->CreateResults(nullptr), E_POINTER);
}

// Without host data objects the calculation is not checkable all the same, and its record keeps
// its own admissible ratio.
TEST_F(SteelruMembCalc, WithoutHostDataTheRecordKeepsItsOwnLimit)
{
    EXPECT_EQ(Calculate(), -2);
    ComPtr<IQDsnMembRes> res;
    ASSERT_EQ(calc_->CreateResults(res.Out()), S_OK);
    double limit = -1.0;
    EXPECT_EQ(res->GetResultValue(3, &limit), S_OK);
    EXPECT_EQ(limit, 1.0);
}

TEST_F(SteelruMembCalc, NoResultsWithoutAHostStream)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), -2);
    hostClasses_.reset();
    ComPtr<IQDsnMembRes> res;
    EXPECT_EQ(calc_->CreateResults(res.Out()), E_FAIL);
    EXPECT_FALSE(res);
}

// A stream that fails the record's write or the results object's read gives no results, and
// the module lets go of the stream: the factory's copy and the test's are the only ones left.
TEST_F(SteelruMembCalc, AFailingStreamGivesNoResultsAndIsReleased)
{
    ASSERT_NO_FATAL_FAILURE(Bind());
    EXPECT_EQ(Calculate(), -2);
    const struct {
        const char* what;
        int slot;
        int nth;
    } cases[] = {
        {"the first long written", host::DataStream::SlotWriteLong, 1},
        {"the last long written", host::DataStream::SlotWriteLong, 15},
        {"a double written", host::DataStream::SlotWriteDouble, 100},
        {"a string written", host::DataStream::SlotWriteString, 4},
        {"the first long read", host::DataStream::SlotReadLong, 1},
        {"the last double read", host::DataStream::SlotReadDouble, 139},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(
            StreamsPreparedBy([slot = c.slot, nth = c.nth](host::DataStream& s) { s.Log().FailCall(slot, nth, E_FAIL); }));
        ComPtr<IQDsnMembRes> res;
        EXPECT_EQ(calc_->CreateResults(res.Out()), E_FAIL);
        EXPECT_FALSE(res);
        const std::vector<ComPtr<host::DataStream>> kept = streams_->Kept();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0]->AddRef(), 3u);
        kept[0]->Release();
        RevokeClass();
    }
    // The same factory without a fault: the results come.
    ASSERT_NO_FATAL_FAILURE(StreamsPreparedBy([](host::DataStream&) {}));
    ComPtr<IQDsnMembRes> res;
    EXPECT_EQ(calc_->CreateResults(res.Out()), S_OK);
    EXPECT_TRUE(res);
}

}  // namespace
}  // namespace steelru_test
