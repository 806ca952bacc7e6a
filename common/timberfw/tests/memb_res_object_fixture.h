// A member results object over the reference host, beside the calculation object's fixture: its
// record loaded from a host data stream (slot 19) and the fixture's definition object bound.
#pragma once

#include <gtest/gtest.h>

#include "common/timberfw/co_eu5_memb_res.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "common/timberfw/tests/memb_calc_object_fixture.h"
#include "host/objects/data_stream.h"

namespace timberfwtest {

class MembResObjectTest : public MembCalcObjectTest {
protected:
    void SetUp() override
    {
        MembCalcObjectTest::SetUp();
        res_ = NewResults();
    }

    static platform::ComPtr<IQDsnMembRes> NewResults()
    {
        platform::ComPtr<IQDsnMembRes> made;
        EXPECT_EQ(platform::ComObject<timberfw::CoEu5MembRes>::Create(nullptr, made.Out()), S_OK);
        return made;
    }

    // record through a host data stream into results (slot 19).
    static void LoadRecord(IQDsnMembRes* results, const timberfw::EC5_CalcRecord& record)
    {
        const auto stream = host::CreateHostObject<host::DataStream>();
        ASSERT_EQ(timberfw::WriteResultsRecord(record, stream.Get()), 1);
        ASSERT_EQ(results->Load(stream.Get()), S_OK);
    }

    // The definition object's record as given, bound to the results (slot 20).
    void SetDefinition(const MEMB_Definition& definition)
    {
        HeldDefinition() = definition;
        ASSERT_EQ(res_->SetDefinition(def_.Get()), S_OK);
    }

    timberfw::CoEu5MembRes& ResObject() { return *static_cast<timberfw::CoEu5MembRes*>(res_.Get()); }

    platform::ComPtr<IQDsnMembRes> res_;
};

}  // namespace timberfwtest
