// A beam's apex as a member file gives it: the Eurocode 5 modules' keys of the definition
// (CurveType, CurveHap, CurveAngle in rad, CurveRayon) or woodpol's detailed check of the apex
// (type, hap, alpha in degrees, rin), with the section's width and the member's length, each with
// its field as the file writes it.
#pragma once

#include <optional>
#include <string>

#include "host/codecheck/read/apex_zone.h"
#include "host/objects/member_model.h"

namespace codecheck::relation_rows {

struct GivenApex {
    ApexGeometry geometry;
    std::string kind;    // "a pitched cambered beam (definition.parameters.CurveType 3)"
    std::string hap;     // "definition.parameters.CurveHap = 0.8 m"
    std::string width;   // "section.properties.b = 0.14 m"
    std::string angle;   // "definition.parameters.CurveAngle = 0.174533 rad"
    std::string radius;  // "definition.parameters.CurveRayon = 10 m"
    std::string span;    // "definition.memberLength = 10 m"
};

// The Eurocode 5 modules' apex; none of a single tapered beam (CurveType 0 or left out), or where
// the file gives no hap above 0 or no section width.
std::optional<GivenApex> DefinitionApex(const host::MemberModel& model);

// woodpol's apex of a detailed check that gives its hap (type 1 where left out); none where it
// gives none, or no section width.
std::optional<GivenApex> DetailedApex(const host::MemberModel& model, const host::DetailedPartValues& part);

// "section.properties.b = 0.14 m, definition.parameters.CurveHap = 0.8 m and definition.memberLength
// = 10 m": b, hap and the values the least volume read.
std::string ApexValuesText(const GivenApex& apex, const ApexVolume& least);

}  // namespace codecheck::relation_rows
