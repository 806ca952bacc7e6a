// The test's member definition object holding a steeljp record, saved with steeljp's stream.
#pragma once

#include "common/codefw/tests/fake_memb_def.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/definition/memb_def_stream.h"

namespace steeljp_test {

struct MembDefTraits {
    using Record = steeljp::MembDefRecord;
    static int Write(const Record& record, HostDataStream* stream) { return steeljp::WriteMembDefRecord(record, stream); }
    static double Length(const Record& record, LONG which) { return which == 1 ? record.buckLengthY : record.buckLengthZ; }
};

using FakeMembDef = membdeftest::BasicFakeMembDef<MembDefTraits>;

}  // namespace steeljp_test
