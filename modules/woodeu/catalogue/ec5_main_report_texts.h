// Language texts of the main report's keys, and the list of them all.
#pragma once

#include <array>

#include "common/timberfw/ec5_deflection_lines.h"
#include "platform/com/types.h"

namespace timberfw {

// Gives names to the numeric ids under which the main report's titles, notes, side names and
// formula symbols are loaded from the language library, and gathers them in one array.
inline constexpr UINT kTextReportMaterial = 21194;
inline constexpr UINT kTextReportStresses = 21195;
inline constexpr UINT kTextReportStrengths = 21196;
inline constexpr UINT kTextReportFire = 21348;
inline constexpr UINT kTextReportCoefficients = 21281;  // also the heading row of the coefficients
inline constexpr UINT kTextReportCase = 21221;
inline constexpr UINT kTextReportServiceClass = 21227;
inline constexpr UINT kTextReportInitialDeflection = 24580;
inline constexpr UINT kTextNoteRadius50 = 21422;
inline constexpr UINT kTextNoteHardwood = 21424;
inline constexpr UINT kTextNoteNoTaperInFire = 21425;
// The moisture line shows this text when the record's MoisFull is nonzero, the next one otherwise.
inline constexpr UINT kTextMoistureFull = 21476;
inline constexpr UINT kTextMoistureNotFull = 21477;
// The ids run top, bottom, left, right, while the flags run left, top, right, bottom from 0 to 3.
// An id therefore cannot be computed from a flag number.
inline constexpr UINT kTextSideTop = 21478;     // FireSideProt1
inline constexpr UINT kTextSideBottom = 21479;  // FireSideProt3
inline constexpr UINT kTextSideLeft = 21480;    // FireSideProt0
inline constexpr UINT kTextSideRight = 21481;   // FireSideProt2
inline constexpr UINT kTextProtectedSides = 21482;
inline constexpr UINT kTextNoSideProtected = 21483;
// Symbols of the stress formulas; N, My and Mz are those of the internal-force rows.
inline constexpr UINT kTextSymbolN = 21023;
inline constexpr UINT kTextSymbolMy = 21024;
inline constexpr UINT kTextSymbolMz = 21025;
inline constexpr UINT kTextSymbolArea = 21197;
inline constexpr UINT kTextSymbolWy = 21198;
inline constexpr UINT kTextSymbolWz = 21199;
// These three replace the plain symbols for Wy, Wz and area in the stress formulas when the record
// is in fire.
inline constexpr UINT kTextSymbolFireWy = 21440;
inline constexpr UINT kTextSymbolFireWz = 21441;
inline constexpr UINT kTextSymbolFireArea = 21442;

// The size is fixed at 30: 28 ids from above plus the two initial deflection symbols, which are
// not defined here. A new id needs both an entry and a larger size. Too many entries fail to
// compile, but too few leave zeros at the end.
inline constexpr std::array<UINT, 30> kMainReportTexts = {
    kTextReportMaterial,   kTextReportStresses,    kTextReportStrengths,         kTextReportFire,
    kTextReportCoefficients, kTextReportCase,      kTextReportServiceClass,      kTextReportInitialDeflection,
    kTextNoteRadius50,     kTextNoteHardwood,      kTextNoteNoTaperInFire,       kTextMoistureFull,
    kTextMoistureNotFull,  kTextSideTop,           kTextSideBottom,              kTextSideLeft,
    kTextSideRight,        kTextProtectedSides,    kTextNoSideProtected,         kTextSymbolN,
    kTextSymbolMy,         kTextSymbolMz,          kTextSymbolArea,              kTextSymbolWy,
    kTextSymbolWz,         kTextSymbolFireWy,      kTextSymbolFireWz,            kTextSymbolFireArea,
    kTextInitDeflSymbolY,  kTextInitDeflSymbolZ,
};

}  // namespace timberfw
