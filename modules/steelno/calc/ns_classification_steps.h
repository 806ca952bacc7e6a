// The steps of the section classification, by section group, over what they share: epsilon, the
// forces and the point stresses (MPa, compression positive). T and B are the z+ and z- sides, L
// and R the y- and y+ sides.
#pragma once

#include "common/steelsect/section_data.h"
#include "modules/steelno/calc/code_result.h"
#include "platform/com/types.h"

namespace steelno {

struct ClassifyContext {
    SHORT shape = 0;
    SHORT group = 5;
    double epsilon = 1.0;
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double sigmaN = 0.0;
    double yMinus = 0.0;  // stress of Mz at the y- fibre
    double yPlus = 0.0;   // stress of Mz at the y+ fibre
    double T = 0.0;
    double B = 0.0;
    double TL = 0.0;
    double TR = 0.0;
    double BL = 0.0;
    double BR = 0.0;
};

// A stress above this (MPa) compresses a part.
inline constexpr double kCompressedStress = 0.01;

// 4 above limit3, 3 above limit2, 2 above limit1, else 1.
SHORT ClassByLimits(double ratio, double limit1, double limit2, double limit3);
// Shapes whose outstands take the limits of welded sections.
bool HasWeldedOutstands(SHORT shape);

// The plate ratios of I sections, channels and welded I sections (flanges) and of boxes (web and
// flanges), which the section has whether or not a part is compressed.
void SetIFlangeRatios(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c);
void SetBoxRatios(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c);

// Each writes the part ratios and part classes of its group; that of the I sections and channels
// answers the class of the flange on the z+ side alone.
void ClassifyAngle(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c);
void ClassifyTee(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c);
SHORT ClassifyIOrChannel(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c);
void ClassifyBox(CODE_Result& r, const steelsect::SectionData& s, const ClassifyContext& c);

}  // namespace steelno
