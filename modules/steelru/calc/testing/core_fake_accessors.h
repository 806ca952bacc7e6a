// Check accessors over plain tables of values, for the whole-point tests of the SNiP checks, over
// steelru's record. A value never set reads as 0.0, as a failed host read does.
#pragma once

#include "common/codefw/module_record.h"
#include "common/codefw/testing/table_check_accessors.h"
#include "modules/steelru/definition/memb_def_record.h"
#include "modules/steelru/definition/steelru_record.h"

namespace steelru::testing {

class CoreFakeAccessors : public codefw::testing::TableCheckAccessors {
public:
    // The configuration as a new one starts: limit kinds 0, dynamic loads, no plastic checks; user
    // limits 200 and 250, gamma n 1.0.
    CoreFakeAccessors() : TableCheckAccessors(CreateDefinitionRecord())
    {
        configInts = {0, 0, 1, 0};
        configReals = {200.0, 250.0, 1.0};
        segmentLength = 0.0;
    }

    MembDefRecord& def = codefw::RecordAs<MembDefRecord>(Held());
};

}  // namespace steelru::testing
