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

// Slot 14 of the adjoin service of a module whose host computes the factor: the first out, the
// second the kind of the bound axis's type (otherKind for a type without a row), the third whether
// the definition gives the axis's factor.
struct HostComputeDescription {
    LONG first;
    std::span<const DiagramKindRow> kinds;
    LONG otherKind;
};

struct AdjoiningTypes {
    std::span<const SHORT> types;  // from the buckling-axis block, or from the model below
    SHORT fromModel = -1;          // the one taken from the host's model of the frame; -1: none
    std::span<const DiagramKindRow> diagramKinds;
    LONG otherDiagramKind = 0;     // a type not listed
    // Types of the block whose column has a pinned or a fixed far end; the other types of the
    // block take both ends from the adjoining members.
    std::span<const SHORT> pinnedFarEnd{};
    std::span<const SHORT> fixedFarEnd{};
    // Whether the model of the frame is asked for its span count (host slot 20).
    bool readsSpanCount = false;
    // The flag of the input the buckling dialog's adjoin edit call hands the service: today's
    // braced-flag rule, or the factor-given flags of the record as the dialog holds it.
    AdjoinInputFlag editCallFlag = AdjoinInputFlag::swayFromBraced;
    // None: slot 14 answers 1 (the module computes the factor) and leaves its further outs.
    const HostComputeDescription* hostCompute = nullptr;
};

// The kind of the row of a type, or null for a type without a row.
const LONG* KindOfType(std::span<const DiagramKindRow> rows, SHORT type);

bool IsAdjoiningType(const AdjoiningTypes& table, SHORT type);
LONG DiagramKindOf(const AdjoiningTypes& table, SHORT bucklingType);

}  // namespace codefw
