// The working model of one member: its header of special points and its records.
#pragma once

#include <cstdint>

#include "modules/steelnl/checklib/nlib_check_line.h"
#include "modules/steelnl/checklib/nlib_geometry.h"
#include "modules/steelnl/checklib/nlib_material.h"
#include "modules/steelnl/checklib/nlib_member.h"
#include "modules/steelnl/checklib/nlib_member_results.h"
#include "modules/steelnl/checklib/nlib_section.h"
#include "modules/steelnl/checklib/nlib_settings.h"

namespace nenlib {

enum : int { kHeaderCount = 11 };

// Entries of NLIB_Model::Header: 1-based numbers of special points and their force records.
enum HeaderEntry : int {
    kReportedPoints = 0,
    kEndPointA = 2,
    kEndPointB = 3,
    kOtherEndPoint = 4,
    kSpanPointY = 5,
    kSpanPointZ = 6,
    kCalcPoint = 7,
    kCalcPointY = 8,
    kCalcPointZ = 9,
    kSummaryMode = 10,  // 11 or 12: the driver fills the resistance summary
};

// Value-initialise (NLIB_Model model{}) before use; its arrays belong to it and are freed
// through FreeModelArrays or an NLIB_ModelArrays owner.
struct NLIB_Model {
    int16_t Header[kHeaderCount];
    NLIB_Settings Settings;
    NLIB_Geometry Geometry;
    NLIB_Section* Sections;
    NLIB_Material* Materials;
    NLIB_MemberData Member;
    NLIB_ForceActivity Activity;
    NLIB_MemberResults Results;
    int16_t CheckLineCount;
    NLIB_CheckLine* CheckLines;
    NLIB_Section* InitialSections;  // each section as built, before the checks change it
};

}  // namespace nenlib
