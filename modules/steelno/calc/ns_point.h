// The context the NS check steps of one calculation point share: the accessors, the member's
// definition, the results record, and what the driver fixed for the point. The forces, the
// section values and the material values are read once when the point starts.
#pragma once

#include "common/codefw/check_accessors.h"
#include "common/codefw/not_checkable.h"
#include "common/steelsect/point_stresses.h"
#include "common/steelsect/section_data.h"
#include "common/steelsect/section_reading.h"
#include "modules/steelno/calc/code_result.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

// Value ids of the point's forces.
enum NsValueId : int {
    kValueN = 0,  // positive in compression
    kValueMy = 1,
    kValueMz = 2,
    kValueVy = 3,
    kValueVz = 4,
    kValueBuckFactorY = 33,
    kValueBuckFactorZ = 34,
};

// Material items.
enum NsMaterialItem : int {
    kMaterialE = 1,
    kMaterialFy = 2,
    kMaterialFu = 3,
};

struct NsForces {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double Vy = 0.0;
    double Vz = 0.0;

    steelsect::PointForces Normal() const { return {N, My, Mz}; }
};

struct NsMaterial {
    double E = 0.0;
    double fy = 0.0;
    double fu = 0.0;
};

// Refuse(why) keeps the first reason a step gives (not_checkable.h and the module's reasons).
struct NsPoint : codefw::PointRefusal {
    // All three outlive the point.
    NsPoint(codefw::CheckAccessors& accessors, const MembDefRecord& definition, CODE_Result& result)
        : in(accessors), def(definition), r(result)
    {
    }

    codefw::CheckAccessors& in;
    const MembDefRecord& def;
    CODE_Result& r;

    SHORT shape = 0;
    SHORT sectionGroup = 5;
    // The class of the flange on the z+ side alone, as the classification found it: of unequal
    // flanges bent about z PartClassB holds the larger of both flanges' classes.
    SHORT firstFlangeClass = 4;
    double BuckFactorY = 1.0;
    double BuckFactorZ = 1.0;

    NsForces forces;
    steelsect::SectionData sec;         // read with the flag clear
    steelsect::SectionData secFlagged;  // read with the flag set
    NsMaterial material;
};

// Reads the forces, both sets of section values and the material values of the point.
void ReadPointData(NsPoint& p);

// Length k (1..4: buckling y, z, upper and lower flange) of the definition in m: a relative
// length -f is f times the member length; without a member length above 1e-12 the point is
// refused (the framework's relative-length reason) and 0.0 answered.
double ResolvedLength(NsPoint& p, int k);

}  // namespace steelno
