/*
 * Exercises the host's COM object that holds buckling data for a module: six items, each with a
 * list, two values and two kinds, and settings for the axis such as modes, factors and options.
 * Values go in through the put slots and are checked through the get slots, or directly through
 * ItemAt and AxisSettings. A list is read by a cursor: asking for its count rewinds it, and each
 * read then moves it on. The tests also fix that a refused or failed put changes nothing, what
 * Clear restores, and what the call log records.
 */
#include "host/objects/buckling_data.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

using host::BucklingData;

namespace {

// The slot numbers the module calls by.
static_assert(BucklingData::SlotGetListValue == 8 && BucklingData::SlotPutItemKindB == 18);
// Slots 19 to 30 hold a get and a put for each of two modes and four factors; the axis options
// follow in 31 to 36, which puts RunTool at 37.
static_assert(BucklingData::SlotGetMode1 == 19 && BucklingData::SlotPutFactor4 == 30);
static_assert(BucklingData::SlotRunTool == 37);

class HostBucklingDataTest : public ::testing::Test {
protected:
    // Reads through the same slot for both uses of a code: 1 to 6 give the next value of that
    // item's list, 7 to 12 the count of item code - 6. The start value -99 shows up if the call
    // fails or writes nothing.
    LONG ListValue(LONG code)
    {
        LONG value = -99;
        EXPECT_EQ(data_->GetListValue(code, &value), S_OK) << code;
        return value;
    }

    platform::ComPtr<BucklingData> data_ = host::CreateHostObject<BucklingData>();
};

TEST_F(HostBucklingDataTest, CountCodeRewindsTheListAndItemCodeWalksIt)
{
    // PutListValue appends, so item 3 now holds 40 and 41, and its count is asked for by code 3 +
    // 6 = 9.
    data_->PutListValue(3, 40);
    data_->PutListValue(3, 41);
    EXPECT_EQ(ListValue(9), 2);  // count of item 3
    EXPECT_EQ(ListValue(3), 40);
    EXPECT_EQ(ListValue(3), 41);
    LONG value = 7;
    // Reading past the last value fails and leaves the out value at 7. The cursor stays at the end
    // until the count code is asked for again, as the next lines do.
    EXPECT_EQ(data_->GetListValue(3, &value), E_FAIL);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(ListValue(9), 2);
    EXPECT_EQ(ListValue(3), 40);
    EXPECT_EQ(ListValue(12), 0);  // item 6 has no list
}

TEST_F(HostBucklingDataTest, PutListReplacesTheListByTheStreamsLongs)
{
    // A value already in the list shows that PutList replaces and does not append: the 1 must be
    // gone afterwards.
    data_->PutListValue(2, 1);
    auto stream = host::CreateHostObject<host::DataStream>();
    for (LONG v : {5, 6, 7}) stream->WriteLong(v);
    LONG skipped = 0;
    stream->ReadLong(&skipped);  // the whole channel counts, wherever its read position is
    ASSERT_EQ(data_->PutList(2, stream.Get()), S_OK);
    EXPECT_EQ(data_->ItemAt(2).list, (std::vector<LONG>{5, 6, 7}));
    // A null stream and a code outside the items are both refused before the list is touched.
    EXPECT_EQ(data_->PutList(2, nullptr), E_POINTER);
    EXPECT_EQ(data_->PutList(0, stream.Get()), E_INVALIDARG);
    EXPECT_EQ(data_->ItemAt(2).list, (std::vector<LONG>{5, 6, 7}));
}

TEST_F(HostBucklingDataTest, FailedStreamLeavesTheListAsItWas)
{
    data_->PutListValue(1, 9);
    auto stream = host::CreateHostObject<host::DataStream>();
    stream->WriteLong(5);
    stream->WriteLong(6);
    // The first value, 5, is read and the second read fails. The list must still hold its 9, so
    // the new values may replace it only after the whole stream has been read.
    stream->Log().FailCall(host::DataStream::SlotReadLong, 2, E_FAIL);
    EXPECT_EQ(data_->PutList(1, stream.Get()), E_FAIL);
    EXPECT_EQ(data_->ItemAt(1).list, std::vector<LONG>{9});
}

TEST_F(HostBucklingDataTest, ItemsAndSettingsAnswerWhatWasPut)
{
    data_->PutItemValue1(4, 2.5);
    data_->PutItemValue2(4, 1e-5);
    data_->PutItemKindA(4, 2);
    data_->PutItemKindB(4, 3);
    data_->PutMode1(3);
    data_->PutMode2(1);
    data_->PutFactor1(0.7);
    data_->PutFactor2(0.8);
    data_->PutFactor3(0.25, 4);
    // Factors 3 and 4 each keep their own value but share the option: after 4 and then 5 are put,
    // GetFactor3 answers 0.25 with option 5.
    data_->PutFactor4(0.75, 5);  // one option: the last put wins

    double value = 0.0;
    LONG number = 0;
    EXPECT_EQ(data_->GetItemValue1(4, &value), S_OK);
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(data_->GetItemValue2(4, &value), S_OK);
    EXPECT_EQ(value, 1e-5);
    EXPECT_EQ(data_->GetItemKindA(4, &number), S_OK);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(data_->GetItemKindB(4, &number), S_OK);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(data_->GetItemKindB(5, &number), S_OK);
    EXPECT_EQ(number, 2);  // untouched item
    EXPECT_EQ(data_->GetMode2(&number), S_OK);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(data_->GetFactor3(&value, &number), S_OK);
    EXPECT_EQ(value, 0.25);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(data_->GetFactor2(&value), S_OK);
    EXPECT_EQ(value, 0.8);
}

TEST_F(HostBucklingDataTest, ClearRestoresTheDefaults)
{
    data_->PutListValue(1, 3);
    data_->PutItemValue1(1, 4.0);
    data_->PutItemKindA(6, 2);
    // Puts both the factor and the shared option away from their defaults, 0.5 and 1, so that
    // Clear has something to restore in each.
    data_->PutFactor4(0.1, 0);
    ASSERT_EQ(data_->Clear(), S_OK);
    EXPECT_TRUE(data_->ItemAt(1).list.empty());
    EXPECT_EQ(data_->ItemAt(1).value1, 0.0);
    EXPECT_EQ(data_->ItemAt(6).kindA, 1);
    EXPECT_EQ(data_->AxisSettings().factor4, 0.5);
    EXPECT_EQ(data_->AxisSettings().option, 1);
}

TEST_F(HostBucklingDataTest, CodesOutsideTheItemsAreRefused)
{
    double value = 0.0;
    LONG number = 0;
    // Codes run from 1 to 12, so 0 and 13 are the nearest ones outside, and -1 stands for negative
    // input.
    for (LONG code : {0, 13, -1}) {
        EXPECT_EQ(data_->GetListValue(code, &number), E_INVALIDARG) << code;
        EXPECT_EQ(data_->PutListValue(code, 1), E_INVALIDARG) << code;
        EXPECT_EQ(data_->GetItemValue1(code, &value), E_INVALIDARG) << code;
        EXPECT_EQ(data_->PutItemKindB(code, 1), E_INVALIDARG) << code;
    }
    // Code 7 is valid in GetListValue, where it asks for the count of item 1, but the item slots
    // take 1 to 6.
    EXPECT_EQ(data_->PutItemValue2(7, 1.0), E_INVALIDARG);  // a count code names no item to store
}

TEST_F(HostBucklingDataTest, NullOutPointersGiveEPointer)
{
    double value = 0.0;
    LONG number = 0;
    // The codes used are valid, so the null pointer is the only fault in each call. Slots with two
    // out pointers must refuse a null in either place, which the last two calls test in turn.
    const std::vector<std::function<HRESULT()>> calls = {
        [&] { return data_->GetListValue(7, nullptr); },
        [&] { return data_->GetItemValue2(1, nullptr); },
        [&] { return data_->GetItemKindA(1, nullptr); },
        [&] { return data_->GetMode1(nullptr); },
        [&] { return data_->GetFactor2(nullptr); },
        [&] { return data_->GetFactor3(nullptr, &number); },
        [&] { return data_->GetFactor4(&value, nullptr); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), E_POINTER) << "call " << i;
}

TEST_F(HostBucklingDataTest, ToolRunWithoutAToolIsNotImplemented)
{
    data_->Log().StartLogging();
    // The call is logged even though it is not implemented, and its null argument leaves an empty
    // text.
    EXPECT_EQ(data_->RunTool(nullptr), E_NOTIMPL);
    EXPECT_EQ(data_->Log().Calls(), (std::vector<host::Call>{{BucklingData::SlotRunTool, ""}}));
}

TEST_F(HostBucklingDataTest, AxisOptionsAreKeptEachInItsSlotAndClearedToOne)
{
    data_->Log().StartLogging();
    EXPECT_EQ(data_->PutAxisOption1(0), S_OK);
    // The options are stored as given, with no range check: 0 and a negative number come back
    // unchanged.
    EXPECT_EQ(data_->PutAxisOption2(-4), S_OK);
    EXPECT_EQ(data_->PutAxisOption3(7), S_OK);
    EXPECT_EQ(data_->AxisSettings().axisOptions, (std::array<LONG, 3>{0, -4, 7}));
    LONG first = 9, second = 9, third = 9;
    EXPECT_EQ(data_->GetAxisOption1(&first), S_OK);
    EXPECT_EQ(data_->GetAxisOption2(&second), S_OK);
    EXPECT_EQ(data_->GetAxisOption3(&third), S_OK);
    EXPECT_EQ((std::array<LONG, 3>{first, second, third}), (std::array<LONG, 3>{0, -4, 7}));
    // Slots 31 to 36: gets odd, each put one above its get.
    EXPECT_EQ(data_->Log().Calls(), (std::vector<host::Call>{{32, "0"}, {34, "-4"}, {36, "7"},
                                                             {31, ""}, {33, ""}, {35, ""}}));
    // Comes after the log comparison, which would otherwise hold one call more.
    EXPECT_EQ(data_->GetAxisOption2(nullptr), E_POINTER);
    EXPECT_EQ(data_->Clear(), S_OK);
    EXPECT_EQ(data_->AxisSettings().axisOptions, (std::array<LONG, 3>{1, 1, 1}));
}

TEST_F(HostBucklingDataTest, InjectedFailureStoresNothing)
{
    // The fault must strike before the value is stored: after the failed put the item still reads
    // 0.0, and the same call repeated succeeds.
    data_->Log().FailCall(BucklingData::SlotPutItemValue1, 1, E_FAIL);
    EXPECT_EQ(data_->PutItemValue1(2, 9.0), E_FAIL);
    EXPECT_EQ(data_->ItemAt(2).value1, 0.0);
    EXPECT_EQ(data_->PutItemValue1(2, 9.0), S_OK);
    EXPECT_EQ(data_->ItemAt(2).value1, 9.0);
    // Both calls are logged with their arguments, the failed one too; 9.0 is written as "9".
    EXPECT_EQ(data_->Log().ArgsOf(BucklingData::SlotPutItemValue1), (std::vector<std::string>{"2, 9", "2, 9"}));
}

TEST_F(HostBucklingDataTest, AnswersItsInterfaceAndItsBases)
{
    for (const IID& iid : {HostBucklingData::iid, IDispatch::iid, IUnknown::iid}) {
        platform::ComPtr<IUnknown> found;
        EXPECT_EQ(data_->QueryInterface(iid, found.OutVoid()), S_OK);
    }
}

}  // namespace
