// How a timber member object reads the member definition from a definition object: the object
// writes itself into a host data stream, the stream is read into the record, and the object
// gives the member length. Shared by the calculation and the results objects.
#pragma once

#include "hostapi/host_data_stream.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

// The stream part (skipped when stream is null) and the member length of object into next;
// false at the first host call that failed, next then partly read.
bool ReadDefinitionObject(IQDsnMembDef& object, HostDataStream* stream, MEMB_Definition& next);

// Length factors given relative to the member length (negative: -f times it) made absolute; a
// member length at or below the zero tolerance leaves them relative.
void AbsoluteLengthFactors(MEMB_Definition& definition);

}  // namespace timberfw
