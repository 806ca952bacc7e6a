/*
 * Writes and reads the results record by handing the one item table to the shared stream
 * functions, so both directions keep the same order.
 */
#include "modules/steeljp/calc/result_stream.h"

#include "common/modulecore/stream_fields.h"
#include "modules/steeljp/calc/result_items.h"

namespace steeljp {

int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream)
{
    return modulecore::WriteRecordFields(record, stream, ResultItems());
}

int ReadResultsRecord(HostDataStream* stream, CODE_Result& record)
{
    return modulecore::ReadRecordFields(stream, ResultItems(), record);
}

}  // namespace steeljp
