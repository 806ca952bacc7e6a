// The test's member definition object holding a steeljp record, saved with steeljp's stream.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/codefw/memb_def_stream.h"
#include "common/codefw/tests/fake_memb_def.h"

namespace steeljp_test {

struct MembDefTraits {
    using Record = codefw::MembDefRecord;
    static int Write(const Record& record, HostDataStream* stream) { return codefw::WriteMembDefRecord(record, stream); }
    static double Length(const Record& record, LONG which) { return which == 1 ? record.buckLengthY : record.buckLengthZ; }
};

using FakeMembDef = membdeftest::BasicFakeMembDef<MembDefTraits>;

}  // namespace steeljp_test
