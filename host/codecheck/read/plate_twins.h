// A plate and its twin, which the door holds together: where the code's module reads the plate of
// its own for the index (code_reads.h), by its side in every check, it is the module's; where not
// (or, of a tube's wall, where its checks read both as one or its design strength reads the
// thicker), it repeats its twin, is 0 or is left out,
// and the door describes the section so (relation_rows_reads.cpp), handing the module a plate left
// out as its twin (plates_left_out.h).
#pragma once

#include <cstddef>

#include "host/codecheck/read/code_reads.h"
#include "host/codecheck/read/section_quantities.h"
#include "host/codecheck/read/shape_kinds.h"

namespace codecheck {

inline constexpr FamilySet kTwinFamilies = kIFamilies | kBoxFamilies | FamiliesOf(Family::Channel, Family::ChannelPair);

struct PlateTwin {
    FamilySet families;
    std::size_t plate;
    std::size_t twin;
    PlateReads read;     // the module reads the plate of its own, by its side
    PlateReads partly;   // some of its checks read it, another takes the twin for both
    bool both;           // the module reads the plate and its twin as one: they must agree
    const char* what;    // "a second flange's own width"
    const char* checks;  // what the module checks where it does not read it: "both flanges b wide"
};

inline constexpr PlateTwin kPlateTwins[] = {
    {kTwinFamilies, kB2, kB, kReadsB2, kSomeChecksB2, false, "a second flange's own width", "both flanges b wide"},
    {kTwinFamilies, kTf2, kTf, kReadsTf2, kSomeChecksTf2, false, "a second flange's own thickness",
     "both flanges tf thick"},
    {Bit(Family::Tee), kB2, kB, kReadsSecondFlange, kSomeChecksSecondFlange, false, "a plate at a tee's stem's tip",
     "a tee of its one flange b × tf"},
    {Bit(Family::Tee), kTf2, kTf, kReadsSecondFlange, kSomeChecksSecondFlange, false, "a plate at a tee's stem's tip",
     "a tee of its one flange b × tf"},
    {Bit(Family::Tube), kB, kH, kReadsTubeB, 0, false, "a tube's width apart from its depth",
     "a round tube of diameter h"},
    {Bit(Family::Tube), kTf, kTw, kReadsWallTw | kReadsWallTf, 0, true, "", "one wall, tw and tf alike"},
};

}  // namespace codecheck
