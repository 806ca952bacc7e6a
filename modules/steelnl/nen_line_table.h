// The 78 fixed lines of steelnl's results table as data: each line's type, when it is shown and
// what its five columns hold.
#pragma once

#include <array>

#include "hostapi/fwc/host_records.h"
#include "hostapi/memb_definition.h"
#include "modules/steelnl/nen_data.h"

// What a fixed line's values are read from.
struct NEN_LineSources {
    const NEN_Data& Results;
    const MEMB_CodeCalcData& Member;
    const EFF_EffData& Forces;
};
using NEN_ValueOf = double (*)(const NEN_LineSources&);

enum class NEN_ColumnKind : unsigned char {
    Empty,
    Text,           // host text Text
    TextBySign,     // host text Text when the axial force is below 0 (tension), else OtherText
    Length,         // Value in the user's length unit
    Force,          // Value in the user's force unit
    Moment,         // Value in the user's moment unit
    Number,         // Value as a plain number
    Character,      // Value as one character
    LtbCase,        // the lateral-buckling case: its curve as a character, host text Text where the
                    // compression chord checked the member
    Whole,          // Value as a whole number
    LengthUnit,     // the user's unit names
    ForceUnit,
    MomentUnit,
    GoverningClause,  // the text of clause field Text (1 to 3) of the governing line
    GoverningTerm,    // term Text (1 to 3) of the governing line in its formula form
    LargestRatio,     // the governing line's ratio
};

struct NEN_ColumnRule {
    NEN_ColumnKind Kind = NEN_ColumnKind::Empty;
    SHORT Text = 0;
    SHORT OtherText = 0;
    NEN_ValueOf Value = nullptr;
};

// When a fixed line is shown. The buckling conditions hold only under compression (N > 0); the
// value conditions read the value of the line's second column.
enum class NEN_Shown : unsigned char {
    Always,
    Never,
    LateralBuckling,  // LatBuckType not 12, the state's no-lateral-buckling flag clear, checked
    LateralBucklingRegular,  // and checked by the critical moment, not the compression chord
    BucklingY,        // BucklingYChecked = 1
    BucklingZ,
    BucklingYMoment,  // about y, with BuckMyequsd > 0
    BucklingYNoMoment,
    BucklingZMoment,
    BucklingZNoMoment,
    BucklingYOrZ,
    ValueNotNegative,
    ValuePositive,
    GoverningTerms,  // the governing line has at least Terms terms
};

struct NEN_LineRow {
    SHORT Type = 0;
    NEN_Shown Shown = NEN_Shown::Always;
    bool EveryColumn = false;  // column 1's text in every column
    SHORT Terms = 0;
    std::array<NEN_ColumnRule, 5> Columns{};
};

inline constexpr int kNenFixedLines = 78;

// The fixed line 0 to 77.
const NEN_LineRow& NEN_FixedLine(int line);
