// What the checks of one point share while they run: the accessors they read through, the
// member definition, the results record they fill, the classification, the forces and the
// section values read once, and whether the point can be checked at all.
#pragma once

#include <array>

#include "common/codefw/check_accessors.h"
#include "common/codefw/not_checkable.h"
#include "modules/steeljp/calc/code_result.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp {

// Why a point could not be checked (status -2): each reason is the language string that names
// it; the framework's reasons (not_checkable.h) come first.
enum class NotCheckable : LONG {
    None = codefw::kReasonNone,
    StoredCode = codefw::kReasonStoredCode,  // a code of the definition outside its map
    NoDefinition = codefw::kFirstModuleReason,  // the member definition is missing
    UnsupportedShape,     // a section shape the module does not handle
    DesignStrength,       // F not finite or not above 0 (a failed material read)
    Area,                 // area not above 1e-12
    BendingY,             // My with Iy, ez1 or ez2 not above 1e-12
    BendingZ,             // Mz with Iz, ey1 or ey2 not above 1e-12
    BucklingRadius,       // compression on a checked axis without a radius of gyration
    NetArea,              // tension on a net area not above 1e-12
    ShearArea,            // a shear force without a shear area
    PlateThickness,       // a width-thickness ratio of a plate without thickness
    LateralBuckling,      // My with a lateral-buckling length or moment Me not above 1e-12
    AllowableStress,      // a stress over an allowable stress not above 1e-12
    NonFinite,            // a value of the record or the ratio is not finite
    SectionRange,         // a section value negative or beyond the physical range
    StrengthRange,        // a yield strength beyond the physical range
    LimitRatio,           // an admissible ratio not above 1e-12 or beyond the physical range
    LtbSection,           // My with a section value of Me (dimensions, Iz, It) not above 1e-12
    PlateWidth,           // a width-thickness ratio of a plate with thickness and no width
    BucklingLength,       // an axis asked for buckling with a factor below 1e-6 or no system length
};

// Forces at the point (values 0, 2, 3, 4, 5).
struct Forces {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    double Qy = 0.0;
    double Qz = 0.0;
};

// Section values read with flag 0 (ids in section_input.cpp), and the three read with flag 1.
struct SectionValues {
    double h = 0.0, hw = 0.0, h4 = 0.0, b = 0.0, b6 = 0.0, b2 = 0.0, b8 = 0.0, b9 = 0.0;
    double tw = 0.0, tf = 0.0, t12 = 0.0, tf2 = 0.0, b14 = 0.0, r = 0.0;
    double ey1 = 0.0, ey2 = 0.0, ez1 = 0.0, ez2 = 0.0;
    double It = 0.0, Iy = 0.0, Iz = 0.0, A = 0.0, Avy = 0.0, Avz = 0.0;
    std::array<double, 8> s{};  // s28 .. s35, the plates of shape 55
    struct {
        double Iy = 0.0, Iz = 0.0, A = 0.0;
    } flag1;

    double S(int id) const { return s[static_cast<std::size_t>(id - 28)]; }
};

// Keeps the first reason that made the point not checkable.
class Checkability {
public:
    bool Ok() const { return reason_ == NotCheckable::None; }
    NotCheckable Reason() const { return reason_; }
    void Fail(NotCheckable reason)
    {
        if (Ok()) reason_ = reason;
    }
    // demand / divisor; a divisor at or below 1e-12 gives 0 for a demand that is not present
    // and otherwise fails with why.
    double Ratio(double demand, double divisor, NotCheckable why);

private:
    NotCheckable reason_ = NotCheckable::None;
};

// The section values as read, and what the input checks ask of them alone: judged once per read.
struct SectionRead {
    SectionValues values;
    bool finite = false;       // every value finite
    bool inSizeRange = false;  // every value a size: not negative, below 1e12
};

struct CheckState {
    CheckState(codefw::CheckAccessors& accessors, const MembDefRecord& definition, CODE_Result& record,
               const SectionRead& section)
        : in(accessors), def(definition), res(record), sec(section.values), section(section)
    {
    }

    codefw::CheckAccessors& in;
    const MembDefRecord& def;
    CODE_Result& res;
    const SectionValues& sec;
    const SectionRead& section;
    SHORT group = 5;
    Forces force;
    double memberLength = 0.0;
    Checkability check;
};

}  // namespace steeljp
