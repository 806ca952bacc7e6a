// steeljp's host codes of its section property ids 2..35 and material items 1..14, beside its
// value table.
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {
namespace {

constexpr LONG kPropertyCodes[] = {
    1,  2,  3,  4,  8,  5,  6,  7,  9,  10, 11, 12, 13, 14, 18, 19, 16,  // ids 2 to 18
    17, 20, 21, 22, 23, 24, 25, 26, 27, 36, 37, 38, 39, 32, 33, 34, 35,  // ids 19 to 35
};

// Reals, and two integers (items 7 and 8).
constexpr codefw::MaterialQuery kMaterialQueries[] = {
    {false, 2}, {false, 11}, {false, 4}, {false, 7}, {false, 3}, {false, 9}, {true, 1},
    {true, 3}, {false, 15}, {false, 16}, {false, 5}, {false, 19}, {false, 17}, {false, 18},
};

}  // namespace

constinit const codefw::HostValueTables kHostValues{
    .values = kValueQueries,
    .sectionProperties = {.firstId = 2, .codes = kPropertyCodes},
    .materialItems = {.firstItem = 1, .queries = kMaterialQueries},
};

}  // namespace steeljp
