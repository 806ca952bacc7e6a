// A member turned over about its y axis: its z+ side below. Its file gives the plates of each side
// and their fibres the other way round, and each moment about y with the other sign, so that the
// same member bends the same way.
#pragma once

#include <utility>

namespace codecheck_test {

namespace either_way_up_detail {

// The two fields change places; one written alone moves to the other's name.
template <class Json>
void SwapFields(Json& object, const char* first, const char* second)
{
    const bool hasFirst = object.contains(first);
    const bool hasSecond = object.contains(second);
    if (hasFirst && hasSecond) {
        std::swap(object[first], object[second]);
    } else if (hasFirst || hasSecond) {
        const char* from = hasFirst ? first : second;
        object[hasFirst ? second : first] = object[from];
        object.erase(from);
    }
}

// A plate and its twin change places where both are given; one given alone, its twin left out and
// read as it, is both flanges' and stays.
template <class Json>
void SwapPlates(Json& object, const char* first, const char* second)
{
    if (object.contains(first) && object.contains(second)) std::swap(object[first], object[second]);
}

template <class Json>
void NegateMoment(Json& object, const char* name)
{
    if (object.contains(name)) object[name] = -object[name].template get<double>();
}

}  // namespace either_way_up_detail

// The member turned over about its y axis: the fibres ez1 and ez2 change places; where the file
// gives a second flange of its own (b2), the first flange's plates (b, tf, the part b8) and the
// second's (b2, tf2, b9) change places too, and so do a second flange's thickness alone and the
// first's (a box's, a channel's tf2). A plate whose twin is left out (tf without tf2, b8 without b9
// of flanges alike) is read as its twin, both flanges', and stays; a part of unequal flanges
// written alone is the flange's it is named for, and changes its name. A tee's one flange stays b x
// tf: only its fibres turn. The points' My and the moments of the segments about y (bucklingY and the flanges')
// change sign; the flanges' segments and their restraint keys (UppFlange, LowFlange and their
// factors) change places.
template <class Json>
Json TurnedOver(Json member)
{
    using either_way_up_detail::NegateMoment;
    using either_way_up_detail::SwapFields;
    using either_way_up_detail::SwapPlates;
    Json& section = member["section"]["properties"];
    SwapFields(section, "ez1", "ez2");
    // A part written alone is the flange's it is named for, unless the flanges are alike.
    const bool alike = !section.contains("b2") || (section["b2"] == section["b"] &&
                                                   (!section.contains("tf2") || section["tf2"] == section["tf"]));
    SwapPlates(section, "b", "b2");
    SwapPlates(section, "tf", "tf2");
    if (alike)
        SwapPlates(section, "b8", "b9");
    else
        SwapFields(section, "b8", "b9");
    for (Json& point : member["points"]) NegateMoment(point["forces"], "My");
    if (member.contains("subjects")) {
        Json& subjects = member["subjects"];
        SwapFields(subjects, "upperFlange", "lowerFlange");
        for (const char* subject : {"bucklingY", "upperFlange", "lowerFlange"}) {
            if (!subjects.contains(subject)) continue;
            for (Json& segment : subjects[subject]) {
                if (!segment.contains("moments")) continue;
                for (const char* place : {"start", "quarter", "mid", "threeQuarter", "end"})
                    NegateMoment(segment["moments"], place);
            }
        }
    }
    Json& parameters = member["definition"]["parameters"];
    SwapFields(parameters, "UppFlange", "LowFlange");
    SwapFields(parameters, "UppFlangeCoef", "LowFlangeCoef");
    return member;
}

}  // namespace codecheck_test
