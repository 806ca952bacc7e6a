// What steelnl reads, by its shape codes: width2 and flangeThickness2 only of shape 95 (not
// checkable); a tube's class of webThickness, the plastic moduli of 93, 101 and 103 of
// flangeThickness.
#include "host/codecheck/read/code_reads_lists.h"
#include "host/codecheck/read/field_table.h"

namespace codecheck::code_reads {
namespace steelnl_record {

constexpr PlateRun kPlates[] = {
    {36, 36, kReadsTube, kTubeWords},
    {93, 93, kReadsTubeOfBoth, kTubeWords},
    {101, 101, kReadsTubeOfBoth, kTubeWords},
    {103, 103, kReadsTubeOfBoth, kTubeWords},
};

constexpr UnreadField kOwnUnread[] = {
    {"profile.width2",
     "read only for the plastic moduli of shape 95, three plates, which has no section type of the module (not "
     "checkable); every other shape takes one flange width"},
    {"profile.radius2",
     "kept as a second radius that no check reads: a box's walls, an I's web and its shear area take radius"},
};

constexpr std::span<const UnreadField> kUnread[] = {kOwnUnread};

constexpr CodeReads kRecord{kSteelnl, kPlates, "the thicker of webThickness and flangeThickness", {}, kUnread};

}  // namespace steelnl_record

const CodeReads& SteelnlReads() { return steelnl_record::kRecord; }

}  // namespace codecheck::code_reads
