// The whole record of a bound definition object, as the calculation and results objects take
// it: directly from the framework's own objects, else through a new host data stream that the
// object saves itself into. Both give the same record.
#pragma once

#include "common/codefw/definition_record.h"
#include "common/codefw/definition_record_source.h"
#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/comptr.h"

namespace codefw {

// The object's own record source; null for any definition object not of this framework.
platform::ComPtr<IDefinitionRecordSource> RecordSourceOf(IQDsnMembDef* definition);

// Reads the record of definition (through source when it has one), a negative length -f
// turned into f * memberLength when that is a length. 1 read; 0 when the object or its stream
// failed, or the source holds another module's record: record then stays as it was.
int ReadDefinitionRecord(IQDsnMembDef* definition, IDefinitionRecordSource* source, DefinitionRecord& record,
                         double memberLength);

}  // namespace codefw
