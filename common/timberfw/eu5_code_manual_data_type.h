// The manual-verification data that the code service hands to the host's dialog: the host's
// data, with the module's unpacking of a definition's packed data, which the dialog calls
// while it runs.
#pragma once

#include "hostapi/memb_definition.h"

namespace timberfw {

struct Eu5CodeManualDataType : DSNQ_ManualDataType {
    // The definition stored in the packed data, read through a new member-definition object,
    // with CodeId 433. The record stays as it is when it has no packed data, when the packed
    // data does not fit its block, or when any step fails.
    void LoadPackedDefinition(MEMB_Definition* definition) override;
};

}  // namespace timberfw
