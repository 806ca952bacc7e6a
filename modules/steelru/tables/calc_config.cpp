// steelru's calculation configuration: its own data is four longs, then three doubles, starting
// as a new configuration does; items beyond them read 1 and 1.0. Double item 1 stays the
// module's: only double item 2 travels to and from the host.
#include "common/modulecore/stream_fields.h"
#include "modules/steelru/tables/host_tables.h"

namespace steelru {
namespace {

using ConfigRecord = codefw::CalcConfigRecord;

constexpr modulecore::RecordField<ConfigRecord> kSnipOwnData[] = {
    modulecore::Field<ConfigRecord, &ConfigRecord::ownLong0>(),    // compression limit kind (9: the user's value)
    modulecore::Field<ConfigRecord, &ConfigRecord::ownLong1>(),    // tension limit kind (7: the user's value)
    modulecore::Field<ConfigRecord, &ConfigRecord::ownLong2>(),    // dynamic loads
    modulecore::Field<ConfigRecord, &ConfigRecord::ownLong3>(),    // plastic strength checks allowed
    modulecore::Field<ConfigRecord, &ConfigRecord::ownDouble0>(),  // compression user limit
    modulecore::Field<ConfigRecord, &ConfigRecord::ownDouble1>(),  // tension user limit
    modulecore::Field<ConfigRecord, &ConfigRecord::ownDouble2>(),  // gamma n
};

}  // namespace

constinit const codefw::CalcConfigTable kCalcConfig{
    .value1 = 0.0,
    .exchangesValue1 = false,
    .ownData = kSnipOwnData,
    .ownLongStarts = {0, 0, 1, 0},
    .ownDoubleStarts = {200.0, 250.0, 1.0},
    .longBeyond = 1,
    .doubleBeyond = 1.0,
};

}  // namespace steelru
