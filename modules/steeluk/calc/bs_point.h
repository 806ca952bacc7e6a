// The context the BS check steps of one calculation point share: the accessors, the member's BS
// parameters, the results record, and what the driver fixed for the point. The forces, the
// section values and the material values are read once when the point starts.
#pragma once

#include "common/codefw/check_accessors.h"
#include "common/codefw/not_checkable.h"
#include "common/steelsect/point_stresses.h"
#include "common/steelsect/section_data.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/definition/bs59_memb_params.h"

namespace steeluk {

// Value ids of the point.
enum BsValueId : int {
    kValueN = 0,  // positive in compression
    kValueMy = 1,
    kValueMz = 2,
    kValueFvy = 3,
    kValueFvz = 4,
    kValueSegmentLengthY = 53,  // lengths of the y- and z-buckling segments
    kValueSegmentLengthZ = 54,
    kValueBuckFactorY = 57,  // effective-length factors of those segments
    kValueBuckFactorZ = 58,
};

// Material items.
enum BsMaterialItem : int {
    kMaterialE = 1,
    kMaterialFy = 2,
};

struct BsForces {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double Fvy = 0.0;
    double Fvz = 0.0;

    steelsect::PointForces Normal() const { return {N, My, Mz}; }
};

struct BsMaterial {
    double E = 0.0;
    double fy = 0.0;
};

// Refuse(why) keeps the first reason a step gives (not_checkable.h and the module's reasons).
struct BsPoint : codefw::PointRefusal {
    // All three outlive the point.
    BsPoint(codefw::CheckAccessors& accessors, const BS59_MembParams& parameters, CODE_Result& result)
        : in(accessors), def(parameters), r(result)
    {
    }

    codefw::CheckAccessors& in;
    const BS59_MembParams& def;
    CODE_Result& r;

    SHORT shape = 0;
    SHORT sectionGroup = 5;
    double BuckFactorY = 1.0;
    double BuckFactorZ = 1.0;
    double Epsilon = 1.0;
    // LE / r about y and z, which the limit slenderness takes; the record's LambdaY and LambdaZ of
    // a slender section are reduced for its compressive strength.
    double slendernessY = 0.0;
    double slendernessZ = 0.0;
    // No lambdaLT could be formed for the section: Mb is no divisor, and a lateral-torsional
    // demand on it makes the point not checkable.
    bool noBucklingMoment = false;

    BsForces forces;
    steelsect::SectionData sec;         // read with the flag clear
    steelsect::SectionData secFlagged;  // read with the flag set
    double deductedWidth = 0.0;         // section value 14: deducted from the flange width of some built-up shapes
    double webPlateDepth = 0.0;         // section value 3: the web depth the effective width is taken from
    double flangePlateWidth = 0.0;      // section value 8: the plate width of a box in bending about z
    BsMaterial material;
};

// Reads the forces, both sets of section values and the material values of the point, and
// refuses the point when a force or a section value is no number or beyond the physical range.
void ReadPointData(BsPoint& p);

}  // namespace steeluk
