// The results record of one AIJ-ASD 05 check of one calculation point: what the checks found,
// as the result items, verification lines and report keys show it. Lengths in m, stresses in
// N/m², moments in N·m. The default values of a field are its values after Reset.
#pragma once

#include <cstdint>
#include <string>

#include "common/codefw/results/code_result_text.h"
#include "platform/com/types.h"

namespace steeljp {

// The text block that follows the plain fields (the framework's).
using CODE_ResultText = codefw::CODE_ResultText;

// The fields that Reset restores; fields marked "left at" are written by no check.
struct CODE_ResultFields {
    LONG status = 1;
    double reportLamY = 0.0;
    double reportLamZ = 0.0;
    double governingRatio = 0.0;
    double limitRatio = 1.0;
    LONG flags = 0;
    LONG slenderLimitChecked = 0;
    LONG gridSelector = 0;  // left at 0
    SHORT family = -1;
    SHORT stressState = -1;
    SHORT buckY = 1;
    SHORT buckZ = 1;
    double tauYHost = 0.0;
    double tauZHost = 0.0;
    double tauY = 0.0;
    double tauZ = 0.0;
    double sigN = 0.0;
    double sigNt = 0.0;
    double sigBy1 = 0.0;
    double sigBz1 = 0.0;
    double sigBy2 = 0.0;
    double sigBz2 = 0.0;
    double sigBy1Dir = 0.0;
    double sigBz1Dir = 0.0;
    double sigBy2Dir = 0.0;
    double sigBz2Dir = 0.0;
    SHORT cornerY = 0;
    SHORT cornerZ = 0;
    double tw = 0.0;
    double tf = 0.0;
    double tf2 = 0.0;
    double F = 0.0;
    double reserved1 = 0.0;
    double E = 0.0;
    double G = 0.0;
    double Wy1 = 0.0;
    double Wy2 = 0.0;
    double Wz1 = 0.0;
    double Wz2 = 0.0;
    double Wy = 0.0;
    double Wz = 0.0;
    double shearAreaY = 0.0;
    double shearAreaZ = 0.0;
    double lamY = 0.0;
    double lamZ = 0.0;
    double lkY = 0.0;
    double lkZ = 0.0;
    std::int8_t codeMarkA = 68;  // 'D'
    std::int8_t codeMarkB = 68;
    double reserved2 = 1.0;
    double reserved3 = 1.0;
    double reserved4 = 1.0;
    double Iw = 0.0;
    double It = 0.0;
    SHORT compFlange = 0;
    double lb = 0.0;
    double reserved5 = 1.0;
    double reserved6 = 0.0;
    double reserved7 = 1.0;
    double lamYMax = 0.0;
    double lamZMax = 0.0;
    double webRatio1 = 0.0;
    double webRatio2 = 0.0;
    double flangeRatio1 = 1.0;
    double flangeRatio2 = 0.0;
    double flangeRatio3 = 0.0;
    double webRatio = 0.0;
    double flangeRatio = 0.0;
    double webRatioMax = 0.0;
    double flangeRatioMax = 0.0;
    double A = 0.0;
    double Iy = 0.0;
    double Iz = 0.0;
    double reserved8 = 0.0;
    double reserved10 = 0.0;
    double reserved11 = 0.0;
    double reserved12 = 0.0;
    double reserved13 = 0.0;
    double reserved14 = 0.0;
    double tauTorY = 0.0;  // left at 0.0: no torsion in this module
    double tauTorZ = 0.0;
    std::int8_t compCorner = 0;  // not streamed
    SHORT sectionCase = 0;
    double ufsNc = 0.0;
    double ufsNt = 0.0;
    double reserved15 = 0.0;
    double reserved16 = 0.0;
    double ufsMy = 0.0;
    double ufsMz = 0.0;
    double ufsMyMz = 0.0;
    double ufsNMy = 0.0;
    double ufsNMz = 0.0;
    double ufsNMyMz = 0.0;
    double ufsEq = 0.0;
    double reserved17 = 0.0;
    double reserved18 = 0.0;
    double webCheck = 0.0;
    double flangeCheck = 0.0;
    double reserved19 = 0.0;
    double reserved20 = 0.0;
    SHORT shearCase = 0;
    double ufsQy = 0.0;
    double ufsQz = 0.0;
    SHORT memberCase = 0;
    double ufbN = 0.0;
    double ufbMy = 0.0;
    double ufbMyMz = 0.0;
    double reserved21 = 0.0;
    double reserved22 = 0.0;
    double reserved23 = 0.0;
    double reserved24 = 0.0;
    double sigFl = 0.0;
    double reserved25 = 0.0;
    double reserved26 = 0.0;
    SHORT shape = 0;
    LONG notCheckable = 0;  // status -2: the language string of the reason (not_checkable.h)
    LONG reserved28 = 0;
    double divBy1 = 1.0;  // left at 1.0: the bending stresses are not divided further
    double divBy2 = 1.0;
    double divBz1 = 1.0;
    double divBz2 = 1.0;
    double tMax = 0.0;
    double reserved29 = 1.0;
    double reserved30 = 0.0;
    SHORT reserved31 = 0;
    double reserved32 = 1.0;
    double reserved33 = 1.0;
    double reserved34 = 1.0;
    double reserved35 = 1.0;
    double reserved36 = 1.0;
    double nuY = 0.0;
    double nuZ = 0.0;
    double reserved37 = 0.0;
    double reserved38 = 0.0;
    double reserved39 = 0.0;
    double reserved40 = 0.0;
    double reserved41 = 0.0;
    double reserved42 = 0.0;
    double reserved43 = 0.0;
    double reserved44 = 0.0;
    double reserved45 = 0.0;
    double reserved46 = 0.0;
    double reserved47 = 1.0;
    double reserved48 = 1.0;
    double ft = 0.0;
    double fs = 0.0;
    double fcY = 0.0;
    double fcZ = 0.0;
    double fbY = 0.0;
    double fbZ = 0.0;
    double LambdaCrit = 0.0;
    double lamB = 0.0;
    double eLamB = 0.0;
    double pLamB = 0.0;
    double C = 0.0;
    double Me = 0.0;
    double nuB = 0.0;
    double sigMax = 0.0;
    double sigC = 0.0;
    double sigT = 0.0;
    double cSigBy = 0.0;
    double tSigBy = 0.0;
    double cSigBz = 0.0;
    double tSigBz = 0.0;
    double ufbNcMy1 = 0.0;
    double ufbNcMy2 = 0.0;
    double ufbNtMy1 = 0.0;
    double ufbNtMy2 = 0.0;
    double ufbNcMz1 = 0.0;
    double ufbNcMz2 = 0.0;
    double fc = 0.0;
    double ufbNcMyMz1 = 0.0;
    double ufbNcMyMz2 = 0.0;
    double ufbNtMyMz1 = 0.0;
    double ufbNtMyMz2 = 0.0;
    SHORT memberCase2 = 0;
};

// Flag bits of CODE_ResultFields::flags.
inline constexpr LONG kFlagNoFlexuralBuckling = 0x1;
inline constexpr LONG kFlagNoLateralBuckling = 0x2;
inline constexpr LONG kFlagWidthThickness = 0x8000;

// Check status of a point, as CODE_Calc::CheckMember answers it.
inline constexpr LONG kStatusPassed = 1;
inline constexpr LONG kStatusFailed = 0;
inline constexpr LONG kStatusSlendernessLimit = -1;
inline constexpr LONG kStatusNotCheckable = -2;  // unsupported section or data that cannot be checked

// Every field at its default, built once: a reset copies it over the record in place.
inline constexpr CODE_ResultFields kResultDefaults{};

struct CODE_Result : CODE_ResultFields {
    // Not touched by Reset: the side of the last equivalent stress, and a field no check writes.
    LONG eqStressSide = 0;
    double reserved9 = 0.0;
    CODE_ResultText text;

    void Reset() { static_cast<CODE_ResultFields&>(*this) = kResultDefaults; }
};

}  // namespace steeljp
