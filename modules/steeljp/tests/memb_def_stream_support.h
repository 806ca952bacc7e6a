// A member definition's record as the tests set and read it: through a data stream, as the
// host hands definitions over.
#pragma once

#include <gtest/gtest.h>

#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/definition/memb_def_stream.h"

namespace steeljp_test {

// The record a definition (member definition or its data) saves.
template <class Definition>
steeljp::MembDefRecord SavedRecord(Definition* definition)
{
    steeljp::MembDefRecord record;
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(definition->Save(stream.Get()), S_OK);
    EXPECT_EQ(steeljp::ReadMembDefRecord(stream.Get(), record, -1.0), 1);
    return record;
}

// The definition loads record.
template <class Definition>
void LoadRecord(Definition* definition, const steeljp::MembDefRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(steeljp::WriteMembDefRecord(record, stream.Get()), 1);
    EXPECT_EQ(definition->Load(stream.Get()), S_OK);
}

}  // namespace steeljp_test
