// Members of the door's tests, read from member-file text as codecheck reads them: a section's
// properties and a material's reals by host code (h 1, b 4, tw 9, tf 10, r 14, ez1 16, ez2 17,
// ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23, Wply 26; E 2, fy 4, fmk 15), written as the section's
// names and the material's codes, and what the door says of them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/read/door.h"
#include "host/codecheck/read/relation_table.h"
#include "host/objects/member_json.h"
#include "host/objects/member_names.h"

namespace section_door_members {

using Values = std::map<LONG, double>;
using Json = nlohmann::json;

inline const Values kSteel = {{4, 2.35e8}};
inline const Values kTimber = {{15, 2.4e7}};

// A welded box column 400 x 400 (shape 16), webs tw 20 and flanges tf 12 mm, r left out, at its own
// plates: Iy = (0.4·0.4³ − 0.36·0.376³)/12 = 5.386121e-4 m⁴, Iz = (0.4·0.4³ − 0.376·0.36³)/12 =
// 6.714453e-4 m⁴, A = 2·0.4·0.012 + 2·0.376·0.02 = 0.02464 m², Wply = 0.4·0.012·0.388 + 2·0.02·0.188²
// = 3.27616e-3 m³, Wplz = 2·0.012·0.2² + 2·0.02·0.376·0.19 = 3.8176e-3 m³; by code h 1, b 4, tw 9,
// tf 10, ez1 16, ez2 17, ey1 18, ey2 19, Iy 21, Iz 22, A 23, Wply 26, Wplz 27.
inline const Values kWeldedBox = {{1, 0.4},      {4, 0.4},          {9, 0.02},         {10, 0.012},   {16, 0.2},
                                  {17, 0.2},     {18, 0.2},         {19, 0.2},         {21, 0.000538612},
                                  {22, 0.000671445}, {23, 0.02464}, {26, 0.00327616}, {27, 0.0038176}};

// A section property's name, or its code where it has none.
inline std::string PropertyKey(LONG code)
{
    for (const auto& [name, number] : host::SectionPropertyNames())
        if (number == code) return std::string(name);
    return std::to_string(code);
}

// A member file of the COM path, 6 m long: its section and material as given, one point.
inline Json MemberFile(const Values& section, const Values& material, LONG shapeIndex = 0)
{
    Json properties = Json::object();
    for (const auto& [code, value] : section) properties[PropertyKey(code)] = value;
    Json reals = Json::object();
    for (const auto& [code, value] : material) reals[std::to_string(code)] = value;
    return {{"definition", {{"name", "door member"}, {"memberLength", 6.0}}},
            {"section", {{"shapeIndex", shapeIndex}, {"properties", properties}}},
            {"material", {{"name", "material"}, {"reals", reals}}},
            {"points", {{{"position", 0.5}, {"forces", {{"N", 1.0e4}}}}}}};
}

// A steelnl member of an IPE 300, 6 m, in its own format (kN, m, kPa).
inline Json SteelnlMemberFile()
{
    return {{"code", "steelnl"},
            {"definition",
             {{"name", "IPE 300"}, {"lengthY", 6.0}, {"lengthZ", 6.0}, {"bucklingTypeY", 1}, {"bucklingTypeZ", 1},
              {"bucklingCoefY", 1.0}, {"bucklingCoefZ", 1.0}, {"latBuckType", 1}, {"ltbCoefA", 1.0}, {"ltbCoefB", 1.0},
              {"checkCoefficient", 1.0}}},
            {"profile",
             {{"shapeCode", 20}, {"depth", 0.3}, {"width", 0.15}, {"webThickness", 0.0071}, {"flangeThickness", 0.0107},
              {"radius", 0.015}, {"fibreY1", 0.15}, {"fibreY2", 0.15}, {"fibreZ1", 0.075}, {"fibreZ2", 0.075},
              {"It", 2.012e-7}, {"Iy", 8.356e-5}, {"Iz", 6.038e-6}, {"area", 0.005381}}},
            {"forces", {{"point", {{"Fx", 150.0}}}}},
            {"material", {{"kind", 1}, {"E", 2.1e8}, {"G", 8.1e7}, {"fy", 235000.0}, {"nu", 0.3}}}};
}

inline host::MemberModel Read(const Json& member) { return host::ParseMemberJson(member.dump(), "member.json"); }

inline host::MemberModel Member(const Values& section, const Values& material, LONG shapeIndex = 0)
{
    return Read(MemberFile(section, material, shapeIndex));
}

inline Values With(Values values, LONG code, double value)
{
    values[code] = value;
    return values;
}

// The door's first refusal of a member checked to code (empty: a code of its material's
// values), or "" where it has none.
inline std::string FirstRefusal(const host::MemberModel& model, std::string_view code = "")
{
    const std::vector<std::string> refusals = codecheck::AtTheDoor(model, code, false).refusals;
    return refusals.empty() ? std::string() : refusals.front();
}

// A member's door verdict checked to code: its refusals and its warnings, each joined by " | ".
struct Said {
    std::string refusals;
    std::string warnings;
    bool operator==(const Said&) const = default;
};

inline std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " | ") + text;
    return joined;
}

inline Said SaidOf(const Json& member, std::string_view code, bool trustUnits = false)
{
    const codecheck::DoorVerdict door = codecheck::AtTheDoor(Read(member), code, trustUnits);
    return {Joined(door.refusals), Joined(door.warnings)};
}

// The model's first refusal starts with refused; it has none where refused is null.
inline void ExpectRefusedAs(const host::MemberModel& model, const char* refused)
{
    const std::string refusal = FirstRefusal(model);
    if (!refused) {
        EXPECT_EQ(refusal, "");
        return;
    }
    EXPECT_EQ(refusal.rfind(refused, 0), 0u) << refusal;
}

// A section and the refusal one relation of the door gives it, "" where none.
struct RelationCase {
    const char* what;
    host::MemberModel member;
    codecheck::SectionMaterial material;
    std::string refusal;
};

// Each case's refusal among the section's refusals that say mark ("no steel box has"), or none.
template <std::size_t N>
void ExpectRelationRefusals(const RelationCase (&cases)[N], std::string_view mark)
{
    for (const RelationCase& each : cases) {
        std::string found;
        for (const std::string& refusal : codecheck::SectionRefusals(each.member, each.material))
            if (refusal.find(mark) != std::string::npos) {
                found = refusal;
                break;
            }
        EXPECT_EQ(found, each.refusal) << each.what;
    }
}

}  // namespace section_door_members
