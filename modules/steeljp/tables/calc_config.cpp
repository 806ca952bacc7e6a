// steeljp's calculation configuration: double item 1 starts at 250.0; its own data is two longs,
// then two doubles.
#include "common/modulecore/stream_fields.h"
#include "modules/steeljp/tables/steeljp_tables.h"

namespace steeljp {
namespace {

using R = codefw::CalcConfigRecord;

constexpr modulecore::RecordField<R> kOwnData[] = {
    modulecore::Field<R, &R::ownLong0>(),
    modulecore::Field<R, &R::ownLong1>(),
    modulecore::Field<R, &R::ownDouble0>(),
    modulecore::Field<R, &R::ownDouble1>(),
};

}  // namespace

constinit const codefw::CalcConfigTable kCalcConfig{.value1 = 250.0, .ownData = kOwnData};

}  // namespace steeljp
