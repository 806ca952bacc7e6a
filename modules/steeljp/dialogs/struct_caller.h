// A framework dialog over a caller's definition held as steeljp's struct: the dialog edits a
// record copy of the struct, and what it hands to its caller goes into the struct.
#pragma once

#include "common/codeui/struct_caller.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp {

template <class Dialog>
using OnStruct = codeui::OnStruct<steeljp::MembDefRecord, Dialog>;

}  // namespace steeljp
