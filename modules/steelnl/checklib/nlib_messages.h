// Numbers of the messages that the bridge and the orchestration add; the presentation shows
// message n as host text 22115 + n. The input validation adds its own error code, 21 to 38.
#pragma once

#include <cstdint>

namespace nenlib {

enum : int16_t {
    kMsgInvalidSection = 44,       // library type 0 or no area
    kMsgCheckFlag = 45,            // a check asked for it through CheckFlagA or CheckFlagB
    kMsgUnknownSectionType = 48,   // with input error 26, for library type 0
    kMsgMaterialNotSteel = 49,
    kMsgNoCheckResult = 57,        // every line is a message; added with Clause3 -1
    kMsgCheckCoefficient = 63,     // definition coefficient below 1
    kMsgChannelBendingZ = 66,
    kMsgLoadLevel = 75,            // clauses 26300, 26304, aux -1
    kMsgCastellatedBeam = 87,      // clauses 26500, 26501, aux -1
    // A host value that is not finite or beyond the float range, by kind; the member is not checked.
    kMsgForceOutOfRange = 91,
    kMsgMomentOutOfRange = 92,
    kMsgDefinitionOutOfRange = 93, // lengths, coefficients, load level
    kMsgSectionOutOfRange = 94,
    kMsgMaterialOutOfRange = 95,
    kMsgProfileRefused = 96,       // the host's profile test: no shape code or no area
    kMsgCheckNotEvaluable = 97,    // a check line of ratio 999: a value it needs is 0
    kMsgDefinitionCode = 98,       // a code of the member definition outside its map (Options)
    kMsgPointBeyondLtbSpan = 99,   // the calculation point lies beyond Length2: lateral buckling not checkable
};

}  // namespace nenlib
