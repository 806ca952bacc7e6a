// What codecheck reads of a code beyond what every module answers, by code name: the result
// items that show the buckling length about y, printed for a member whose host holds
// adjoining-members data, and the lines of a presentation that name the governing check. A code
// without an entry is read only through the common answers.
#pragma once

#include <span>
#include <string_view>

#include "platform/com/types.h"

namespace codecheck {

struct CodeReadings {
    std::string_view codeName;  // as the code's "COM Services" entry gives it
    LONG lengthYItem;           // l,y: the buckling length about y as defined
    LONG effectiveLengthYItem;  // l,ky: the effective one
};

// Null for a code codecheck reads nothing more of.
const CodeReadings* FindCodeReadings(std::string_view codeName);

// The lines of a framework-C presentation that name its governing check, each shown with its
// value in column 2.
struct GoverningLines {
    std::string_view codeName;
    LONG standard;  // "NEN 6771"
    LONG clause;    // "Lateral-torsional buckling"
    LONG formula;   // "M;s;d / (ωkip M;u;d)"
};

// The keys a module takes and reads by name that its key list (GetParamNames) leaves out, by
// code; empty for a code that lists every key it takes.
std::span<const std::string_view> UnlistedKeys(std::string_view codeName);

// A state a member type's defaults put into the definition that a key reads back as another: the
// echo of the key says both. It holds while the file leaves the key to the member type.
struct HeldState {
    std::string_view codeName;
    LONG memberType;
    std::string_view key;
    std::string_view readBack;  // the key's value as the definition answers it
    std::string_view state;     // the state the check uses
};

// Null when the key of a definition of that member type reads back the state the check uses.
const HeldState* FindHeldState(std::string_view codeName, LONG memberType, std::string_view key);

// The result item of a timber code that shows the kmod its strength checks took: 67 in the
// Eurocode 5 table, 70 in the French annex's (which has kl and the torsion stresses before it).
LONG KmodItem(std::string_view codeName);

// Null for a code whose presentation names no governing check.
const GoverningLines* FindGoverningLines(std::string_view codeName);

// The result items (framework C: the presentation's lines) that show a code's slenderness about
// y and z, each with the item of the limit it is held to where the module shows one (0: none, the
// limit is the one codecheck hands it).
struct SlendernessItems {
    std::string_view codeName;
    LONG lambdaY;
    LONG lambdaZ;
    LONG limitY = 0;
    LONG limitZ = 0;
    // The item of the module's local stability of its plates, whose failure the module reports
    // by the limit's status (0: none).
    LONG localStability = 0;
    // The item of the module's limit-slenderness check whose line shows both axes' slenderness and
    // limit by their items where neither axis shows them (a tie buckled about neither axis); 0: none.
    LONG limitRow = 0;
};

// Null for a code that shows no slenderness codecheck reads.
const SlendernessItems* FindSlendernessItems(std::string_view codeName);

// The report value keys of one deflection check of a code's results: its line, its verdict and
// its governing load case.
struct DeflectionLineKeys {
    std::string_view line;
    std::string_view verdict;
    std::string_view governingCase;
};

// A deflection check of the module's own (IDeflectionLimits) that a member file switches on by a
// definition key: the check's name and the key.
struct OwnCheckKey {
    std::string_view check;
    std::string_view key;
};

// What the largest ratio of the deflection checks that could be evaluated is held to, beside an
// asked check that could not be.
enum class DeflectionRatioLimit {
    CaseLimitUpToOne,  // the smaller of 1.0 and the case's admissible ratio (results value 3)
    One,               // 1.0: the case's admissible ratio bounds the strength checks alone
};

// A framework-A code whose checks search the host's load cases for their deflections
// (calculation slots 22 to 24), with the keys of each of its deflection checks in the order its
// results show them. Framework B's codes all search them (TimberDeflectionLines) and hold their
// deflections to the case's admissible ratio as well.
struct DeflectionReading {
    std::string_view codeName;
    std::span<const DeflectionLineKeys> lines;
    // The precamber of check mode 3 is one the module computes itself, so values a member file
    // gives beside that mode are read by nothing.
    bool computesPrecamberOfModeThree = false;
    // The keys by which a member file asks for the module's own checks.
    std::span<const OwnCheckKey> ownCheckKeys{};
    DeflectionRatioLimit ratioLimit = DeflectionRatioLimit::CaseLimitUpToOne;
};

// Null for a framework-A code that takes no load cases.
const DeflectionReading* FindDeflectionReading(std::string_view codeName);

// The keys of the deflection checks of a framework-B code, in the order its results show them;
// empty for another code.
std::span<const DeflectionLineKeys> TimberDeflectionLines(std::string_view codeName);

}  // namespace codecheck
