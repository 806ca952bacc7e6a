// The buckling types whose length factor a module takes from the members adjoining the column's
// ends, and the design chart family it reports to the host for each.
#pragma once

#include <span>

#include "common/codefw/adjoin_data.h"
#include "platform/com/types.h"

namespace codefw {

struct DiagramKindRow {
    SHORT bucklingType;
    LONG kind;
};

struct AdjoiningTypes {
    std::span<const SHORT> types;  // from the buckling-axis block, or from the model below
    SHORT fromModel = -1;          // the one taken from the host's model of the frame; -1: none
    std::span<const DiagramKindRow> diagramKinds;
    LONG otherDiagramKind = 0;     // a type not listed
    // Types of the block whose column has a pinned or a fixed far end; the other types of the
    // block take both ends from the adjoining members.
    std::span<const SHORT> pinnedFarEnd;
    std::span<const SHORT> fixedFarEnd;
    // Whether the model of the frame is asked for its span count (host slot 20).
    bool readsSpanCount = false;
    // The flag of the input the buckling dialog's adjoin edit call hands the service: today's
    // braced-flag rule, or the factor-given flags of the record as the dialog holds it.
    AdjoinInputFlag editCallFlag = AdjoinInputFlag::swayFromBraced;
};

bool IsAdjoiningType(const AdjoiningTypes& table, SHORT type);
LONG DiagramKindOf(const AdjoiningTypes& table, SHORT bucklingType);

}  // namespace codefw
