// What each steel code's module reads of a section's plates beyond h, b, tw and tf, by shape index:
// a second flange of its own (an I's b2 × tf2, a channel's or a box's tf2, a tee's plate b2 × tf2 at
// its stem's tip), a tube's width b (a round tube of diameter h without it) and the field of its
// wall; and the plates whose thickest sets its design strength, which read no further. Taken from
// each module's checks (the tables "Section properties by shape" of docs/keys-*.md, and the code
// where those tables' member does not reach a reading). The door describes a section from the
// plates its module reads (described_section.h); a plate it does not read that repeats its twin
// or is 0 changes nothing, one that describes another section is refused.
#pragma once

#include <cstdint>
#include <span>

#include "platform/com/types.h"

namespace codecheck {

enum PlateRead : std::uint8_t {
    kReadsB2 = 1u << 0,        // b2 of its own: an I's second flange, a tee's plate at its stem's tip
    kReadsTf2 = 1u << 1,       // tf2 of its own: the same, a channel's or a box's second flange
    kReadsB2AsB = 1u << 2,     // b2 as its first flange's width again (a box's for its buckling curve)
    kReadsTf2AsTf = 1u << 3,   // tf2 as its one flange's thickness again (a standing tee's)
    kReadsTubeB = 1u << 4,     // a tube's b: without it the tube is round of diameter h
    kReadsWallTw = 1u << 5,    // a tube's wall tw
    kReadsWallTf = 1u << 6,    // a tube's wall tf beside tw (with kReadsWallTw: one wall, both read)
    kReadsWallTfForTw = 1u << 7,  // tf for the wall where tw is left out
};
using PlateReads = std::uint8_t;

// A module the door has no record of reads every plate as given, its tube's wall from tw or else
// tf.
inline constexpr PlateReads kEveryPlate = kReadsB2 | kReadsTf2 | kReadsTubeB | kReadsWallTw | kReadsWallTfForTw;

// Indexes first to last whose checks read the plates; what they are, as a refusal names them.
struct PlateRun {
    LONG first;
    LONG last;
    PlateReads reads;
    const char* what;
};

// One code's record: every index of its runs reads the run's plates, any other index none.
struct CodePlates {
    unsigned codeBit;            // CodeBits
    std::span<const PlateRun> runs;
    const char* strength;        // the plates whose thickest sets the design strength
};

// Every code's record, in the order of the code bits: the steel codes of the COM path, then
// steelnl's (by its own shape codes).
std::span<const CodePlates> PlateRecords();

// The record of the code; null for a code without one (timber, a module the door has no table of).
const CodePlates* PlatesOfCode(unsigned codeBit);

// What the code's module reads for the index; kEveryPlate for a code without a record.
PlateReads PlatesRead(unsigned codeBit, LONG shapeIndex);

}  // namespace codecheck
