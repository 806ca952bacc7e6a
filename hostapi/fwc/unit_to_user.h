// The host design library's unit services (dsn.dll). UNIT_ToUser is the base of framework C's
// presentation objects: it turns a value in the module's internal unit (m, kN, kN·m, kPa, m³)
// into the user's display unit and formats it. The user's units are the host's current
// setting when the object is made; copies keep the units of the object they copy.
#pragma once

#include "hostapi/fwc/fwc_export.h"
#include "platform/com/types.h"
#include "platform/text/cstring.h"

class CArchive;

// Precisions of Format: how many significant places the host shows for a kind of value.
inline constexpr SHORT kPrecisionModulus = 2;
inline constexpr SHORT kPrecisionLength = 4;
inline constexpr SHORT kPrecisionForce = 5;
inline constexpr SHORT kPrecisionMoment = 7;
inline constexpr SHORT kPrecisionStress = 8;
inline constexpr SHORT kPrecisionNumber = 9;

class DSN_API UNIT_ToUser {
public:
    UNIT_ToUser();
    UNIT_ToUser(const UNIT_ToUser& other);
    UNIT_ToUser& operator=(const UNIT_ToUser& other);
    virtual ~UNIT_ToUser();

    virtual void Serialize(CArchive& archive);

    // A value already in user units, formatted with the precision of its kind.
    CString Format(SHORT precision, double value) const;

    // Factor from the internal unit to the user's: multiply before Format.
    double LengthNormToUser() const;
    double ForceNormToUser() const;
    double MomentNormToUser() const;
    double StressNormToUser() const;
    double ProfVolNormToUser() const;

    CString UserLengthName() const;
    CString UserForceName() const;
    CString UserMomentName() const;
    CString UserStressName() const;
    CString UserProfVolName() const;

private:
    SHORT lengthUnit_;
    SHORT forceUnit_;
    SHORT stressUnit_;
};

// The host's unit service as a virtual base of the calculation framework's classes.
class DSN_API UNIT_Service {
public:
    UNIT_Service();
    UNIT_Service(const UNIT_Service& other);
    UNIT_Service& operator=(const UNIT_Service& other);
    virtual ~UNIT_Service();

private:
    UNIT_ToUser units_;
};
