#pragma once

namespace steelru::formulas {

// The plate values of a section that its flange and web areas are made of.
struct SectionPlates {
    double h = 0.0;               // height
    double b = 0.0;               // width of the first flange
    double b2 = 0.0;              // width of the second flange
    double tw = 0.0;              // web thickness
    double tf = 0.0;              // thickness of the first flange
    double tf2 = 0.0;             // thickness of the second flange
    double inner = 0.0;           // inner dimension c of open and paired shapes
    double area = 0.0;            // A
    double tabulatedFlange = 0.0; // the host's shear area for Qy, the flange area of other groups
    double tabulatedWeb = 0.0;    // the host's shear area for Qz, the web area of other groups
};

// Flange area Af by section group (1..10) and shape code. For shape 55 the caller passes the
// plates of its built-up flanges in place of the rolled ones.
double FlangeArea(int group, int shape, const SectionPlates& s);

// Web area Aw by section group and shape code, with hw = h - 2·tf; of the unequal-flange I,
// h - tf - tf2.
double WebArea(int group, int shape, const SectionPlates& s);

// The working areas that index the shape-factor and plastic-factor tables.
struct WorkingAreas {
    double flange;
    double web;
};

// Af of a family for the shape-factor table: halved for families whose two flanges both
// resist, divided by 1.5 for the unequal-flange family 18.
WorkingAreas EtaWorkingAreas(int family, double flangeArea, double webArea);

// The same for the plastic factors, where family 5 keeps its Af.
WorkingAreas PlasticWorkingAreas(int family, double flangeArea, double webArea);

}  // namespace steelru::formulas
