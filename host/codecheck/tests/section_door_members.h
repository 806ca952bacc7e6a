// Members of the section door's tests: a section's properties and a material's reals by host code
// (h 1, b 4, tw 9, tf 10, r 14, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23, Wply 26;
// E 2, fy 4, fmk 15), and the first refusal the door makes of them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/codecheck/read/section_bounds.h"

namespace section_door_members {

using Values = std::map<LONG, double>;

inline const Values kSteel = {{4, 2.35e8}};
inline const Values kTimber = {{15, 2.4e7}};

inline host::MemberModel Member(const Values& section, const Values& material, LONG shapeIndex = 0)
{
    host::MemberModel model;
    model.section.shapeIndex = shapeIndex;
    model.section.properties[1] = section;
    model.material.reals = material;
    return model;
}

inline Values With(Values values, LONG code, double value)
{
    values[code] = value;
    return values;
}

inline std::string FirstRefusal(const host::MemberModel& model)
{
    const std::vector<std::string> refusals = codecheck::SectionRefusals(model);
    return refusals.empty() ? std::string() : refusals.front();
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

}  // namespace section_door_members
