// A framework-A module's results object as the host makes one for a stored record, and what the
// host reads of one that answers no status 2: slot 11 maps the record's status (-1 to -3, 1 to 1,
// any other to 0) and answers 1 for which 1; slot 12 gives the four values; the object has no
// details and fails its reserved slot.
#pragma once

#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "hostapi/host_data_stream.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"

namespace codefwtest {

// The module's code-service fixture with a results object of class ResultsClass, which loads
// the module's records as its writer Write streams them.
template <class ServiceTest, const CLSID& ResultsClass, class Record, int (*Write)(const Record&, HostDataStream*)>
class MemberResultsObjectTest : public ServiceTest {
protected:
    void TearDown() override
    {
        res_.Reset();
        ServiceTest::TearDown();
    }

    void MakeResults()
    {
        ASSERT_EQ(CoCreateInstance(ResultsClass, nullptr, CLSCTX_INPROC_SERVER, IQDsnMembRes::iid, res_.OutVoid()),
                  S_OK);
    }

    HRESULT LoadResults(const Record& record)
    {
        auto stream = host::CreateHostObject<host::DataStream>();
        EXPECT_EQ(Write(record, stream.Get()), 1);
        return res_->Load(stream.Get());
    }

    // Slot 15 of a check; none when it fails, whose out value then never reads as a ratio.
    std::optional<double> Ratio(LONG check)
    {
        double ratio = -99.0;
        if (SUCCEEDED(res_->GetCheckRatio(check, &ratio))) return ratio;
        EXPECT_EQ(ratio, 0.0) << check;
        return std::nullopt;
    }

    platform::ComPtr<IQDsnMembRes> res_;
};

// loadStatus(status) and loadValues(slendernessY, slendernessZ, ratio, ratioLimit) load a record
// of the module into res.
template <class LoadStatus, class LoadValues>
void ExpectStatusesAndValues(IQDsnMembRes* res, LoadStatus loadStatus, LoadValues loadValues)
{
    const struct {
        LONG record;
        LONG host;
    } statuses[] = {{-1, -3}, {0, 0}, {1, 1}, {-2, 0}};
    for (const auto& s : statuses) {
        ASSERT_EQ(loadStatus(s.record), S_OK);
        LONG status = 99;
        EXPECT_EQ(res->GetStatus(0, &status), S_OK);
        EXPECT_EQ(status, s.host) << s.record;
        EXPECT_EQ(res->GetStatus(1, &status), S_OK);
        EXPECT_EQ(status, 1);
        for (LONG which : {2, 3, -1}) {
            status = 99;
            EXPECT_EQ(res->GetStatus(which, &status), E_FAIL) << which;
            EXPECT_EQ(status, 99) << which;
        }
    }

    const std::array<double, 4> expected{85.5, 121.25, 0.875, 0.95};
    ASSERT_EQ(loadValues(expected[0], expected[1], expected[2], expected[3]), S_OK);
    for (LONG which = 0; which < 4; ++which) {
        double value = -1.0;
        EXPECT_EQ(res->GetResultValue(which, &value), S_OK);
        EXPECT_EQ(value, expected[static_cast<std::size_t>(which)]) << which;
    }
    double value = -1.0;
    EXPECT_EQ(res->GetResultValue(4, &value), E_FAIL);
    LONG details = 5;
    EXPECT_EQ(res->HasDetails(&details), S_OK);
    EXPECT_EQ(details, 0);
    EXPECT_EQ(res->Reserved10(0), E_FAIL);
}

}  // namespace codefwtest
