// The load case behind each cause that leaves a deflection check without a value and lies in one
// case (a nature or a load-duration class outside the host's codes, no psi factors for a variable
// case's nature): the first case of the set that gave it, by its number and the combination it was
// found in. The deflection search finds them over the load cases; they travel to the results
// object beside its record, never inside one of the record's fields, and a record read without
// them names no case.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/types.h"

namespace timbercommon {

enum class CaseCause : std::size_t { Nature, DurationClass, CombinationFactors };

struct CauseCase {
    LONG caseNumber = 0;
    LONG combination = 0;         // its index in the set, from 1
    std::string combinationName;  // as the host names it; empty before it is asked

    bool operator==(const CauseCase&) const = default;
};

class CauseCases {
public:
    // The first case of a cause; a later case of it changes nothing.
    void Note(CaseCause cause, LONG caseNumber, LONG combination);
    // The cases noted in another step of the same search: those of causes not kept yet.
    void Merge(const CauseCases& other);
    // Whether a case of the combination waits for its name.
    bool Unnamed(LONG combination) const;
    void Name(LONG combination, const std::string& name);
    const CauseCase* Of(CaseCause cause) const;
    bool Empty() const;

    bool operator==(const CauseCases&) const = default;

private:
    std::array<std::optional<CauseCase>, 3> cases_{};
};

// The subject of a cause's text: the language's text of a case of a combination with the case's
// number and the combination's name ("load case 3 of the combination CO1"; its index in the set
// where the host named it not), or its text of some case of the set where no case is held.
std::string CaseSubject(const CauseCase* cause, std::string_view caseOfCombination, std::string_view someCase);

}  // namespace timbercommon
