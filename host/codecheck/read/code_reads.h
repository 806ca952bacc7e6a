// What each code's module reads of a member file, one record a code: for each shape index the
// plates it reads beyond h, b, tw and tf and how (of their own by the side each lies on in every
// check; in some checks only, another check taking the first flange for both; as the first
// flange's again), the side it reads a tee's flange or a pair's legs on where its indexes do not
// tell, the plates whose thickest sets its design strength, and the fields no check of it reads.
// Taken from each module's checks (the tables "Section properties by shape" of docs/keys-*.md,
// and the code where those tables' member does not reach a reading). The door describes a section
// from the plates its module reads for the index (described_section.h): a plate it does not read
// of its own that repeats its twin, is 0 or is left out changes nothing and is handed to the
// module as its twin (plates_left_out.h); one unlike its twin describes another section and is
// refused, naming the indexes whose checks read both by their sides.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/types.h"

namespace codecheck {

enum PlateRead : std::uint16_t {
    kReadsB2 = 1u << 0,        // b2 of its own by its side in every check: an I's second flange
    kReadsTf2 = 1u << 1,       // tf2 of its own so: an I's second flange
    kReadsB2AsB = 1u << 2,     // b2 as its first flange's width again (a box's for its buckling curve)
    kReadsTf2AsTf = 1u << 3,   // tf2 as its one flange's thickness again (a standing tee's)
    kReadsTubeB = 1u << 4,     // a tube's b: without it the tube is round of diameter h
    kReadsWallTw = 1u << 5,    // a tube's wall tw
    kReadsWallTf = 1u << 6,    // a tube's wall tf beside tw (with kReadsWallTw: one wall, both read)
    kReadsWallTfForTw = 1u << 7,  // tf for the wall where tw is left out
    kSomeChecksB2 = 1u << 8,   // b2 of its own in some checks, another taking b for both flanges
    kSomeChecksTf2 = 1u << 9,  // tf2 so, another taking tf for both
};
using PlateReads = std::uint16_t;

inline constexpr PlateReads kReadsSecondFlange = kReadsB2 | kReadsTf2;
inline constexpr PlateReads kSomeChecksSecondFlange = kSomeChecksB2 | kSomeChecksTf2;
// Every reading of a plate a change of it shows in: of its own, in some checks, as its twin again.
inline constexpr PlateReads kAnyB2 = kReadsB2 | kReadsB2AsB | kSomeChecksB2;
inline constexpr PlateReads kAnyTf2 = kReadsTf2 | kReadsTf2AsTf | kSomeChecksTf2;

// A module the door has no record of reads every plate as given, its tube's wall from tw or else
// tf.
inline constexpr PlateReads kEveryPlate =
    kReadsSecondFlange | kReadsTubeB | kReadsWallTw | kReadsWallTfForTw;

// The fibre an asymmetric part lies on: a tee's flange and a welded I's first flange along z, a
// channel's web back along y. Either where the modules read no one side (each reads the nearer
// fibre, or they read different ones): the door then holds the pair of fibres as a set.
enum class Side : std::uint8_t { Fibre1, Fibre2, Either };

// Indexes first to last whose checks read the plates; what they are, as a refusal names them; of
// a plate some checks read, how the others read the section ("its flanges' local stability takes
// b and tf for both").
struct PlateRun {
    LONG first;
    LONG last;
    PlateReads reads;
    const char* what;
    const char* partly = nullptr;
};

// Indexes first to last whose tee's flange or pair's legs laid as a tee the module reads on this
// side, not on the index's own (shape_kinds.cpp).
struct SideRun {
    LONG first;
    LONG last;
    Side side;
};

// A field of a member file no check of the code reads: the door still holds it to its span (a
// member file names no module), but the module asks for it never, or only to show it among the
// section's values. pattern: a row's pattern of the door's table, exactly.
struct UnreadField {
    std::string_view pattern;
    std::string_view reason;  // what the module reads instead, or why it has no use for it
};

// One code's record: every index of its runs reads the run's plates, any other index none.
struct CodeReads {
    unsigned codeBit;                                      // CodeBits
    std::span<const PlateRun> plates;
    const char* strength;                                  // the plates whose thickest sets the design
                                                           // strength; null for a code of no plates
    std::span<const SideRun> sides;
    std::span<const std::span<const UnreadField>> unread;  // lists, some shared with other codes
    // How an I of unequal flanges (47) is laid under an axial force alone, which compresses no side
    // more, where not by the sides of its flanges; null where it is so.
    const char* axialAlone = nullptr;
};

// Every code's record, in the order of the code bits: the steel codes of the COM path, the timber
// codes, then steelnl's (by its own shape codes).
std::span<const CodeReads* const> CodeRecords();

// The record of the code; null for a code without one (a module the door has no table of).
const CodeReads* ReadsOfCode(unsigned codeBit);

// What the code's module reads for the index; kEveryPlate for a code without a record.
PlateReads PlatesRead(unsigned codeBit, LONG shapeIndex);

// The run of the code's plates that holds the index; null where none does.
const PlateRun* PlateRunOf(unsigned codeBit, LONG shapeIndex);

// The side the code's module reads the index's tee flange or pair's legs on where it is not the
// index's own; none where it is.
std::optional<Side> SideRead(unsigned codeBit, LONG shapeIndex);

// A field no check reads and the codes of whose records it is, with one reason: the records'
// lists merged, in the order the records first give them.
struct UnreadByCodes {
    std::string_view pattern;
    unsigned codes;
    std::string_view reason;
};
std::vector<UnreadByCodes> FieldsNoCheckReads();

// The reason no check of the code reads the row's pattern; none where one does.
std::optional<std::string_view> NoCheckReads(std::string_view pattern, unsigned codeBit);

}  // namespace codecheck
