// Check accessors over plain tables of values, for the check tests and the benchmark, over
// steeljp's record. A value never set reads as 0.0, as a failed host read does.
#pragma once

#include "common/codefw/module_record.h"
#include "common/codefw/testing/table_check_accessors.h"
#include "modules/steeljp/definition/memb_def_record.h"
#include "modules/steeljp/definition/steeljp_record.h"

namespace steeljp::testing {

class FakeCheckAccessors : public codefw::testing::TableCheckAccessors {
public:
    FakeCheckAccessors() : TableCheckAccessors(CreateDefinitionRecord()) {}

    // The definition the checks read, steeljp's struct inside the held record.
    MembDefRecord& def = codefw::RecordAs<MembDefRecord>(Held());
};

}  // namespace steeljp::testing
