// The bits of a timber check's CheckFlags: conditions found during the run. The bits in
// kRunStoppedFlags stop the run; the member is then not checkable.
#pragma once

#include "platform/com/types.h"

namespace timberfw {

enum EC5_CheckFlag : SHORT {
    kFlagDefinitionInvalid = 0x1,    // a definition code or length the check cannot use; stopped
    kFlagNoLateralBuckling = 0x2,    // lateral buckling not checked
    kFlagNoBuckling = 0x4,           // flexural buckling not checked
    kFlagLatBuckIzNotBelowIy = 0x8,  // lateral buckling impossible: Iz / Iy >= 1
    kFlagHostDataFailed = 0x10,      // a host value could not be read; the run stopped
    kFlagLatBuckRound = 0x20,        // no lateral buckling for round sections
    kFlagTaperNotGlulam = 0x40,      // tapered or curved check asked for a material not glulam; stopped
    kFlagFireRound = 0x80,           // fire design of a round section; the run stopped
    kFlagFireCornerTooLarge = 0x100, // corner radius does not fit the residual section; stopped
    kFlagFireCornerLimited = 0x200,  // corner radius limited to 50 mm
    kFlagDesignDataInvalid = 0x400,  // a section value, strength or factor the check cannot use; stopped
    kFlagFireSectionGone = 0x800,    // residual fire section vanished; the run stopped
    kFlagFireHardwood = 0x1000,      // reduced-properties method with the hardwood charring rule
    kFlagTaperInFire = 0x2000,       // tapered or curved check not made in fire design
    kFlagBuiltUpNotTwoPart = 0x4000, // built-up column settings on a section that is not two-part
    // the load cases give no value for an asked deflection check (a simple case has no
    // instantaneous deflection; a case without a load-duration class 1 to 5 has no creep)
    kFlagDeflectionsUnfounded = -0x7FFF - 1,
};

inline constexpr SHORT kRunStoppedFlags = kFlagDefinitionInvalid | kFlagHostDataFailed | kFlagTaperNotGlulam |
                                          kFlagFireRound | kFlagFireCornerTooLarge | kFlagDesignDataInvalid |
                                          kFlagFireSectionGone;

inline constexpr bool HasFlag(SHORT flags, EC5_CheckFlag flag) { return (flags & flag) != 0; }
inline constexpr bool RunStopped(SHORT flags) { return (flags & kRunStoppedFlags) != 0; }

}  // namespace timberfw
