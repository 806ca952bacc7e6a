// The design material values and the section properties of a point beyond what the host gives.
#pragma once

#include "common/steelsect/torsion_constants.h"
#include "modules/steelno/calc/ns_point.h"

namespace steelno {

// Fy, E, G and the partial factors into the record; a partial factor at or below 0 or not finite
// takes the record's default and refuses the point.
void SetMaterialValues(NsPoint& p);
// Factors on fy and fu for the point's thickest plate.
double ReduceYieldStrengthForThickness(const NsPoint& p);
double ReduceUltimateStrengthForThickness(const NsPoint& p);
SHORT MapShapeToFamily(const NsPoint& p);
// WelY, WelZ; then WplY, WplZ.
void ElasticSectionModuli(NsPoint& p);
void PlasticSectionProperties(NsPoint& p);
// After the classification: flags the axes a class-1 or class-2 section is bent about whose
// plastic modulus is the elastic one, the host giving none.
void FlagElasticPlasticModuli(NsPoint& p);
// Shear areas for Vy and Vz.
double ShearAreaY(const NsPoint& p);
double ShearAreaZ(const NsPoint& p);
// Aeff/A for class 4, else 1.0.
double AreaRatioBetaA(const NsPoint& p);
// W/WplY for classes 3 (W the class-3 modulus: WelY here) and 4 (WeffY), else 1.0.
double ModulusRatioBetaW(const NsPoint& p, double classThreeModulus);
double ModulusRatioBetaW(const NsPoint& p);
// Iw and It of the section (the flagged section values), the box families by formula.
steelsect::TorsionConstants SectionTorsionConstants(const NsPoint& p);

}  // namespace steelno
