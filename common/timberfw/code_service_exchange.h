// The code service's exchange between the host's objects of a manual verification and the
// module's records: the member definition (through a host data stream), the forces and the
// calculation configuration. Each answers 1 when every host call succeeded, else 0.
#pragma once

#include "hostapi/host_calc_config.h"
#include "hostapi/host_manual_forces.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

// The object's definition, its tag as member kind and its member length. record changes only
// when the whole read succeeded.
int CodeService_ReadMember(IQDsnMembDef* definition, MEMB_Definition& record);
// The record into the object, its member kind as the tag and its member length. A failure
// puts back what the object held before (its definition, tag and length).
int CodeService_WriteMember(const MEMB_Definition& record, IQDsnMembDef* definition);

// The six section forces and the values 1 to 7 and 9 of each direction; value 8 stays.
int CodeService_ReadForces(HostManualForces* forces, DSNQ_ManualDataType& data);
int CodeService_WriteForces(const DSNQ_ManualDataType& data, HostManualForces* forces);

// Longs 1 to 13, the count, doubles 1 and 2, the point list and the image of the
// configuration's own data.
int CodeService_ReadCalcConfig(HostCalcConfig* config, DSNQ_CalcConfigData& data);
int CodeService_WriteCalcConfig(const DSNQ_CalcConfigData& data, HostCalcConfig* config);

}  // namespace timberfw
