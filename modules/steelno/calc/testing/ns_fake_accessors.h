// Check accessors over plain tables of values, for the tests and the benchmark of the NS checks,
// with the member's steelno definition beside them. A value never set reads as 0.0, as a failed
// host read does.
#pragma once

#include "common/codefw/testing/table_check_accessors.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno::testing {

class NsFakeAccessors : public codefw::testing::TableCheckAccessors {
public:
    // The definition travels beside the accessors, not behind the framework's handle.
    NsFakeAccessors() : TableCheckAccessors(nullptr) { hasDefinition = false; }

    MembDefRecord def;
};

}  // namespace steelno::testing
