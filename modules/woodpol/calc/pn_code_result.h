// The PN-B-03150 results record of one check of one timber member point, with its text block of
// governing deflections: what the checks found, as the results object reads it back. Lengths in
// m, stresses and strengths in Pa, angles in degrees; ratios and factors have none. A field's
// initial value is its value after Reset (the text block is kept by Reset).
#pragma once

#include <array>
#include <string>

#include "modules/woodpol/calc/pn_flags.h"
#include "platform/com/types.h"

namespace woodpol {

// The governing deflections of the member's cases and their case texts.
struct CODE_ResultText {
    std::array<LONG, 4> Selection{};  // the host's point selection; kept by Clear
    // What the load cases gave each check (EncodeDeflectionStates, pn_deflection_basis.h); it
    // travels in the record's second reserved double.
    double DeflectionStates = 0.0;
    double DeflFinY = 0.0;
    double DeflFinZ = 0.0;
    double DispX = 0.0;
    double DispY = 0.0;
    std::string TextFinY;
    std::string TextFinZ;
    std::string TextDispX;
    std::string TextDispY;
    double DeflFinYZ = 0.0;
    std::string TextFinYZ;
    double DeflFinYNoCamber = 0.0;
    double DeflInstY = 0.0;
    double DeflInstYNoCamber = 0.0;
    double DeflFinZNoCamber = 0.0;
    double DeflInstZ = 0.0;
    double DeflInstZNoCamber = 0.0;
    std::string TextInstY;
    std::string TextInstZ;

    // Every value and text to its start; the selection stays.
    void Clear();

    bool operator==(const CODE_ResultText&) const = default;
};

struct CODE_Result {
    LONG Status = kStatusPassed;
    double LambdaYCopy = 0.0;
    double LambdaZCopy = 0.0;
    double Ratio = 0.0;
    double LimitRatio = 1.0;
    LONG MessagesRecorded = 0;
    LONG Flags = 0;
    SHORT SlendernessExceeded = 0;
    SHORT BucklingY = 1;
    SHORT BucklingZ = 1;
    SHORT LastPickIndex = 0;
    SHORT StressCase = 0;
    double TauY = 0.0;
    double TauZ = 0.0;
    // No check sets it: it carries why the point was not checkable (NotCheckableReason). The
    // second reserved double carries Text.DeflectionStates.
    double Reserved1 = 0.0;
    double SigmaT = 0.0;
    double SigmaC = 0.0;
    double SigmaMy1 = 0.0;
    double SigmaMz1 = 0.0;
    double SigmaMy2 = 0.0;
    double SigmaMz2 = 0.0;
    double McritLT = 0.0;
    double SigmaMcrit = 0.0;
    double Reserved3 = 0.0;
    double BetaC = 1.0;
    double KY = 1.0;
    double KZ = 1.0;
    double Kc = 1.0;
    double KcY = 1.0;
    double KcZ = 1.0;
    double LengthY = 1.0;
    double LengthZ = 1.0;
    double BucklingLengthY = 0.0;
    double BucklingLengthZ = 0.0;
    double ConnectorSpacingY = 0.0;
    double ConnectorSpacingZ = 0.0;
    double LambdaY = 1.0;
    double LambdaZ = 1.0;
    double LambdaRelM = 1.0;
    double LengthLT = 1.0;
    double SigmaCritY = 1.0;
    double SigmaCritZ = 1.0;
    double LambdaRelY = 1.0;
    double LambdaRelZ = 1.0;
    double Kcrit = 1.0;
    double Kmod = 1.0;
    double KhY = 1.0;
    double KhZ = 1.0;
    double KhT = 1.0;
    double Km = 1.0;
    double FtD = 1.0;
    double FcD = 1.0;
    double FmYD = 1.0;
    double FmZD = 1.0;
    double FvD = 1.0;
    double GovSigmaMy = 0.0;
    double GovSigmaMz = 0.0;
    double RatioAxial = 0.0;
    double RatioSection = 0.0;
    double RatioMember = 0.0;
    double RatioBendingY = 0.0;
    double RatioShearZ = 0.0;
    double RatioShearY = 0.0;
    SHORT SectionCandidate = 0;
    SHORT MemberCandidate = 0;
    double Wy = 0.0;
    double Wz = 0.0;
    double RatioTaper1 = 0.0;
    double RatioTaper2 = 0.0;
    double RatioTaper = 0.0;
    double RatioCurve1 = 0.0;
    double RatioCurve2 = 0.0;
    double SigmaTaperStraight = 0.0;
    double SigmaTaperEdge = 0.0;
    double SigmaCurve1 = 0.0;
    double SigmaCurve2 = 0.0;
    double FmAlphaCD = 0.0;
    double FmAlphaTD = 0.0;
    double Fc90D = 0.0;
    double Ft90D = 0.0;
    double KSys = 1.0;
    double CurveKvol = 0.0;
    double CurveKr = 1.0;
    double CurveKl = 1.0;
    double CurveKp = 1.0;
    double CurveKdis = 1.0;
    double TaperAngle = 0.0;
    double CurveInput1 = 0.0;
    double CurveInput2 = 0.0;
    double CurveInput3 = 0.0;
    SHORT FireCase = 0;
    SHORT FireSide3 = 0;
    SHORT FireSide1 = 0;
    SHORT FireSide2 = 0;
    SHORT FireSide4 = 0;
    SHORT FireMethod = 0;
    SHORT FireRounding = 0;
    SHORT FireUserRate = 0;
    SHORT FireGapFilled = 0;
    double FireRateUser = 0.0;
    double FireDuration = 0.0;
    double CornerRadius = 0.0;
    double CharDepthEff = 0.0;
    double FirePerimeter = 0.0;
    double CharRateN = 0.0;
    double CharRate0 = 0.0;
    double CharDepth = 0.0;
    double ResWidth = 0.0;
    double ResDepth = 0.0;
    double ResArea = 0.0;
    double ResShearAreaY = 0.0;
    double ResShearAreaZ = 0.0;
    double ResGap = 0.0;
    double ResPiece1 = 0.0;
    double ResPiece2 = 0.0;
    double ResWidthMember = 0.0;
    double ResDepthMember = 0.0;
    double ResAreaMember = 0.0;
    double ResGapMember = 0.0;
    double ResPiece1Member = 0.0;
    double ResPiece2Member = 0.0;
    double ResIy = 0.0;
    double ResIz = 0.0;
    double ResDistY1 = 0.0;  // section id 16
    double ResDistY2 = 0.0;  // id 17
    double ResDistZ1 = 0.0;  // id 18
    double ResDistZ2 = 0.0;  // id 19
    double ResIyMember = 0.0;
    double ResIzMember = 0.0;
    double ResDistY1Member = 0.0;
    double ResDistY2Member = 0.0;
    double ResDistZ1Member = 0.0;
    double ResDistZ2Member = 0.0;
    double KmodFiC = 1.0;
    double KmodFiT = 1.0;
    double KmodFiM = 1.0;
    double Kfi = 1.0;

    CODE_ResultText Text;

    // Every field of the plain part to its start value; the text block stays.
    void Reset();

    // The language string of why the point was not checkable (Reserved1); 0 for none, and for a
    // stored value that is no such number.
    LONG NotCheckableReason() const;
    void SetNotCheckableReason(LONG reason) { Reserved1 = static_cast<double>(reason); }

    // Field by field; doubles compare as numbers.
    bool operator==(const CODE_Result&) const = default;
};

}  // namespace woodpol
