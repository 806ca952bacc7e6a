// Check accessors over plain tables of values, for the tests and the benchmark of the BS checks,
// with the member's BS parameters beside them. A value never set reads as 0.0, as a failed host
// read does; the member length is the accessors' own.
#pragma once

#include "common/codefw/testing/table_check_accessors.h"
#include "modules/steeluk/definition/bs59_memb_params.h"

namespace steeluk::testing {

class BsFakeAccessors : public codefw::testing::TableCheckAccessors {
public:
    // The parameters travel beside the accessors, not behind the framework's handle.
    BsFakeAccessors() : TableCheckAccessors(nullptr) { hasDefinition = false; }

    BS59_MembParams def;
};

}  // namespace steeluk::testing
