// The host's names of its codes, as a member file writes them; any code may also be written
// as its number ("21").
#pragma once

#include <map>
#include <string_view>

#include "platform/com/types.h"

namespace host {

// Section property codes of HostSectionData slot 14.
const std::map<std::string_view, LONG>& SectionPropertyNames();
// Material real codes of HostMemberData slot 13, and integer codes of its slot 15.
const std::map<std::string_view, LONG>& MaterialRealNames();
const std::map<std::string_view, LONG>& MaterialIntegerNames();
// Case integer and real numbers of HostCalcParams slots 8 and 12.
const std::map<std::string_view, LONG>& CaseIntegerNames();
// The codes a case integer takes, lowest to highest, by its number; none for an integer the
// host's case gives no meaning.
struct CodeRange {
    LONG lowest;
    LONG highest;
};
const CodeRange* CaseIntegerCodes(LONG number);
const std::map<std::string_view, LONG>& CaseRealNames();
// Subjects of HostForcesData slots 30 to 44.
const std::map<std::string_view, LONG>& SubjectNames();
// No names: codes written as their numbers only.
const std::map<std::string_view, LONG>& NoNames();

}  // namespace host
