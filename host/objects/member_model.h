// One member as the reference host holds it: what its data objects answer a module. Values are
// in the host's own terms (SI: m, N, N*m, N/m²). A value the model does not give is 0.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/objects/adjoin_frame.h"
#include "host/objects/adjoin_tool_items.h"
#include "host/objects/deflection_limit_values.h"
#include "host/objects/detailed_checks_values.h"
#include "host/objects/load_case_values.h"
#include "host/objects/reading_log.h"
#include "host/objects/stream_channel.h"
#include "platform/com/types.h"

namespace host {

struct CalcMemberValues;

inline constexpr LONG kAxisCount = 2;     // 1 y, 2 z
// 1 buckling y, 2 buckling z, 3 upper, 4 lower flange, 5 out of the plane of Mz, 6 of My
inline constexpr LONG kSubjectCount = 6;
inline constexpr LONG kSectionModeCount = 7;
inline constexpr LONG kMemberTypeCount = 7;  // member types 1..7

// One keyed parameter of the definition: one number, or the longs and doubles of a key that
// reads a layout of its own (a double then a long; a count, n doubles, then a long).
struct DefinitionParameter {
    DefinitionParameter() = default;
    DefinitionParameter(std::string name, double number, std::optional<LONG> wholeNumber = std::nullopt)
        : key(std::move(name)), value(number), whole(wholeNumber)
    {
    }
    DefinitionParameter(std::string name, StreamValues values) : key(std::move(name)), typed(std::move(values)) {}

    std::string key;
    double value = 0.0;
    std::optional<LONG> whole;  // the value, when the file writes it as a whole number
    std::optional<StreamValues> typed;  // values given by type; value and whole are unused then

    bool operator==(const DefinitionParameter&) const = default;
};

// What the parameter hands the module: typed values as given; a whole number as a long and a
// double; any other number as a double only.
StreamValues ValuesToSend(const DefinitionParameter& parameter);

// What the host hands the member definition: its name, length and keyed parameters, and the
// deflection limits of its dialog when the file gives them.
struct DefinitionValues {
    std::string name;
    double memberLength = 0.0;
    LONG memberType = 2;  // 1..kMemberTypeCount
    double bucklingLengthY = -1.0;  // m; -f means f times the member length
    double bucklingLengthZ = -1.0;
    std::vector<DefinitionParameter> parameters;  // in file order
    std::optional<DeflectionLimitValues> deflectionLimits;
};

struct SectionValues {
    LONG shapeIndex = 0;
    LONG kind = 0;
    // By mode (1..7), then by host property code.
    std::map<LONG, std::map<LONG, double>> properties;
};

struct MaterialValues {
    std::string name;
    std::map<LONG, double> reals;     // by host code
    std::map<LONG, std::string> realNames;  // the name the file gave each code of reals ("E0mean")
    std::map<LONG, LONG> integers;    // by host code
};

struct CaseValues {
    LONG kind = 1;
    std::map<LONG, LONG> integers;
    std::map<LONG, double> reals;
    StreamValues moduleData;  // the module's own configuration data
};

// The stretch of a subject between two of its supports, relative to the member length.
struct SegmentValues {
    double from = 0.0;
    double to = 1.0;
    double factor = -1.0;  // length factor; negative: the host has none (the definition's counts), 0: no buckling
    // Bending moments (N*m) at the start, a quarter, mid-length, three quarters and the end; the
    // host derives the extremes and the end-moment ratio from them (segment_moments.h).
    double startMoment = 0.0;
    double endMoment = 0.0;
    double quarterMoment = 0.0;
    double midMoment = 0.0;
    double threeQuarterMoment = 0.0;
    bool momentsGiven = false;  // whether the file gives the moments (else each is 0)
};

struct ForceValues {
    double axial = 0.0;  // N, positive in compression
    double shearY = 0.0;
    double shearZ = 0.0;
    double torsion = 0.0;
    double momentY = 0.0;
    double momentZ = 0.0;
};

// The forces of a point by the member file's names ("points[*].forces.N"), in its units.
struct ForceField {
    const char* name;
    double ForceValues::*value;
    const char* unit;
};

inline constexpr ForceField kForceFields[] = {
    {"N", &ForceValues::axial, "N"},       {"Vy", &ForceValues::shearY, "N"},
    {"Vz", &ForceValues::shearZ, "N"},     {"Mx", &ForceValues::torsion, "N·m"},
    {"My", &ForceValues::momentY, "N·m"}, {"Mz", &ForceValues::momentZ, "N·m"},
};

struct PointValues {
    double position = 0.0;  // relative; negative: the host does not know it
    ForceValues forces;
};

struct MemberModel {
    // The code the member is checked to, by the name it is installed under; empty: not named.
    std::string code;
    DefinitionValues definition;
    LONG memberNumber = 1;
    LONG itemNumber = 1;
    std::map<LONG, LONG> pointInfo;  // further integers of the point data, by item
    SectionValues section;
    MaterialValues material;
    // The calculation parameters; none: the host binds no parameters object (a member file
    // always gives them).
    std::optional<CaseValues> calcParams;
    // Settings of the configuration given by name, in file order; codecheck places them into the
    // module's data (calcParams->moduleData) by the code's layout and refuses them for a code
    // without one.
    std::vector<DefinitionParameter> configurationSettings;
    // Segments of each subject, in order; a subject without segments is one segment over the
    // whole member without a factor.
    std::map<LONG, std::vector<SegmentValues>> subjects;
    std::vector<PointValues> points;
    // The frame around the member for buckling from adjoining members; none: the host offers
    // no model of the adjoining members.
    std::optional<AdjoinFrameValues> frame;
    // The adjoining-members tool's items the host holds for the member, by axis; empty: none.
    AdjoinToolData bucklingData;
    // The load cases and their deflections; none: the host hands no load cases object.
    std::optional<LoadCaseSetValues> loadCases;
    // The detailed checks the file asks for, with their input; empty: none.
    std::vector<DetailedPartValues> detailedChecks;
    // A member of a code checked through a factory export (calc_member.h): its records, and of
    // the fields above only the code, the definition's name and memberLength. Null for a member
    // of the COM path.
    std::shared_ptr<const CalcMemberValues> calcMember;
    // Every number of the member file as its readers took it, by its path in the file (of the
    // points, the first point's), and the fields each object takes; null for a member not read
    // from a file.
    std::shared_ptr<const ReadingLog> reading;
};

// The segment of subject that holds the relative position x (the first that does), or null.
// A position below 0 is the start. Subjects without segments give the whole member.
const SegmentValues* FindSegment(const MemberModel& model, LONG subject, double x);

// The relative position the host reports for point index (0-based): the given one, or, when
// that is negative, the point's place among equally spaced points.
double PlaceOfPoint(const MemberModel& model, std::size_t index);

// Point item 9 of the member, the number modules put into their warnings and hand to the host's
// force calculator: pointInfo's item 9 when given, else the item number.
LONG ItemNineOf(const MemberModel& model);

// The shear force Vz at relative position x, interpolated linearly between the points at their
// places (PlaceOfPoint); none before the first point or beyond the last (a member without points
// gives none anywhere): the host knows no shear force there.
std::optional<double> ShearForceAt(const MemberModel& model, double x);

}  // namespace host
