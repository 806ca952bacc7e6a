// The host design library's unit services (dsn.dll). UNIT_ToUser is the base of framework C's
// presentation objects: it turns a value in the module's internal unit (m, kN, kN·m, N/mm², m³)
// into the user's display unit and formats it. The user's units are the host's current
// setting when the object is made; copies keep the units of the object they copy.
#pragma once

#include "hostapi/fwc/fwc_export.h"
#include "platform/com/types.h"
#include "platform/text/cstring.h"

class CArchive;

// Precisions of Format: the kind of value, which fixes how many significant digits the host
// shows. Any other precision shows 6 significant digits.
inline constexpr SHORT kPrecisionModulus = 2;  // section moduli: 4 digits
inline constexpr SHORT kPrecisionLength = 4;   // 4 digits
inline constexpr SHORT kPrecisionForce = 5;    // 4 digits
inline constexpr SHORT kPrecisionMoment = 7;   // 4 digits
inline constexpr SHORT kPrecisionStress = 8;   // 4 digits
inline constexpr SHORT kPrecisionNumber = 9;   // plain numbers and ratios: 3 digits

extern "C" {
// The user's display units, a setting of the host process read by every UNIT_ToUser made
// afterwards: length "m", "cm" or "mm"; force "kN", "N" or "MN"; stress "kPa", "MPa" or "Pa"
// (names as written, case-sensitive). Answers 1, or 0 with nothing changed when a name is null
// or not one of these. The host starts with m, kN and kPa.
DSN_API int DSN_SetUserUnits(const char* length, const char* force, const char* stress);
}

class DSN_API UNIT_ToUser {
public:
    UNIT_ToUser();
    UNIT_ToUser(const UNIT_ToUser& other);
    UNIT_ToUser& operator=(const UNIT_ToUser& other);

    // The display units are the host's setting, not part of a stored record: nothing is
    // written or read.
    virtual void Serialize(CArchive& archive);
    virtual ~UNIT_ToUser();

    // A value already in user units, in the "C" locale's notation without exponent: rounded to
    // the significant digits of its precision, trailing zeros kept, every digit of the whole
    // part kept, at most 12 decimals ("1.234", "12.35", "123457", "0.000" for 0 as a length);
    // a value that is not finite gives "?".
    CString Format(SHORT precision, double value) const;

    // Factor from the internal unit to the user's: multiply before Format.
    double LengthNormToUser() const;
    double ForceNormToUser() const;
    double MomentNormToUser() const;
    double StressNormToUser() const;
    double ProfVolNormToUser() const;

    // "m", "kN", "kNm" (force and length names joined), "kPa", "m3" (length name and "3").
    CString UserLengthName() const;
    CString UserForceName() const;
    CString UserMomentName() const;
    CString UserStressName() const;
    CString UserProfVolName() const;

private:
    SHORT lengthUnit_;  // indices into dsn.dll's unit tables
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
