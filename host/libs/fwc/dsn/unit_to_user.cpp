/*
 * Gives conversion factors, unit names and number texts for the user's display units. Each object
 * takes the current choice when constructed and derives every factor and name from those three
 * indices. Callers multiply by a factor themselves; formatting does not convert.
 */
#include "hostapi/fwc/unit_to_user.h"

#include <string>

#include "host/libs/fwc/dsn/user_units.h"
#include "host/libs/fwc/dsn/value_format.h"

using host::dsn::UnitKind;
using host::dsn::UnitOf;

UNIT_ToUser::UNIT_ToUser()
{
    // Read once as a whole, so a later DSN_SetUserUnits leaves this object's factors and names
    // matching each other.
    const host::dsn::UserUnitChoice choice = host::dsn::CurrentUserUnits();
    lengthUnit_ = choice.length;
    forceUnit_ = choice.force;
    stressUnit_ = choice.stress;
}

UNIT_ToUser::UNIT_ToUser(const UNIT_ToUser& other) = default;
UNIT_ToUser& UNIT_ToUser::operator=(const UNIT_ToUser& other) = default;
UNIT_ToUser::~UNIT_ToUser() = default;

// Nothing is stored or read: a loaded object keeps the units it already had.
void UNIT_ToUser::Serialize(CArchive&) {}

CString UNIT_ToUser::Format(SHORT precision, double value) const
{
    // With 4 significant digits, 12.3456 has exponent 1, leaving 2 decimals: "12.35".
    return CString(host::dsn::FormatSignificant(value, host::dsn::SignificantDigits(precision)));
}

double UNIT_ToUser::LengthNormToUser() const
{
    return UnitOf(UnitKind::Length, lengthUnit_).perInternal;
}

double UNIT_ToUser::ForceNormToUser() const
{
    return UnitOf(UnitKind::Force, forceUnit_).perInternal;
}

double UNIT_ToUser::MomentNormToUser() const
{
    // With MN and mm this is 0.001 * 1000 = 1.
    return ForceNormToUser() * LengthNormToUser();
}

double UNIT_ToUser::StressNormToUser() const
{
    return UnitOf(UnitKind::Stress, stressUnit_).perInternal;
}

double UNIT_ToUser::ProfVolNormToUser() const
{
    const double length = LengthNormToUser();
    // For cm, 100 cubed gives 1.0e6 cm3 per m3.
    return length * length * length;
}

CString UNIT_ToUser::UserLengthName() const
{
    return UnitOf(UnitKind::Length, lengthUnit_).name;
}

CString UNIT_ToUser::UserForceName() const
{
    return UnitOf(UnitKind::Force, forceUnit_).name;
}

CString UNIT_ToUser::UserMomentName() const
{
    // Force name first, then length, without a separator: "kNcm".
    return CString(std::string(UnitOf(UnitKind::Force, forceUnit_).name) + UnitOf(UnitKind::Length, lengthUnit_).name);
}

CString UNIT_ToUser::UserStressName() const
{
    return UnitOf(UnitKind::Stress, stressUnit_).name;
}

CString UNIT_ToUser::UserProfVolName() const
{
    return CString(std::string(UnitOf(UnitKind::Length, lengthUnit_).name) + "3");
}
