// The parameter keys that framework A supports and their mapping onto MembDefRecord: what the
// member-definition object answers when the host asks for, reads or sets a value by name.
#pragma once

#include <string_view>

#include "common/codefw/memb_def_record.h"
#include "common/modulecore/param_key_access.h"
#include "common/modulecore/param_key_codes.h"
#include "hostapi/host_data_stream.h"

namespace codefw {

// The key table over the record.
const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys();
// 1 for the fifteen supported key ids, else 0.
int IsKeySupported(LONG id);
// Writes the supported names in table order as strings (the caller resets the stream first);
// 1, or 0 at the first failed write or for a null stream.
int ListKeys(HostDataStream* stream);
// Reads the key's value from the stream into record. Failed for an unknown name, a failed seek
// or a failed read; refused for a host value outside the key's codes; either way record is
// unchanged. A known unsupported key is done and changes nothing.
modulecore::ParamPutResult SetByKey(std::string_view name, HostDataStream* stream, MembDefRecord& record);
// Writes the key's value into the stream; 0 for an unknown name or a failed seek or write.
// A known unsupported key gives 1 and writes nothing.
int GetByKey(std::string_view name, HostDataStream* stream, const MembDefRecord& record);

}  // namespace codefw
