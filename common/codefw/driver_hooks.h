// Where a module's calculation object departs from the framework's course; every default is the
// first module's behaviour.
#pragma once

#include <array>
#include <span>

#include "common/codefw/adjoin_data.h"
#include "common/codefw/definition_record.h"

namespace codefw {

// A module that answers the deflection slots 22 to 24: deflection value k of its results pairs
// with the record's limit of subject subjectOfValue[k] (1 to 4).
struct DeflectionSlots {
    std::array<int, kSubjectCount> subjectOfValue;
};

// A module whose host computes the buckling length factors from the adjoining members and hands
// them in its case values: before each calculation (slot 18) an axis (y, z) whose length type is
// one of types takes the case real of its axis as its factor. A factor the host gives that is not
// above 1e-6 or not finite makes the point not checkable, and so does a failed read; without
// calculation parameters the record's factor stands.
struct HostAdjoiningFactors {
    std::span<const SHORT> types{};
    std::array<LONG, 2> caseReals{3, 4};
};

// What slot 17 does.
enum class AdjoiningSlot : unsigned char {
    compute,  // the module's adjoin service computes the factors of the adjoining types
    nothing,  // S_OK and nothing computed: the host gives the factors (HostAdjoiningFactors)
};

struct DriverHooks {
    // The flag the adjoin service's input of an axis carries (slot 17).
    AdjoinInputFlag adjoinInputFlag = AdjoinInputFlag::swayFromBraced;
    // None: slots 22 to 24 do nothing and leave their out values.
    const DeflectionSlots* deflections = nullptr;
    // None: the record's factors stand before each calculation.
    const HostAdjoiningFactors* hostFactors = nullptr;
    AdjoiningSlot adjoiningSlot = AdjoiningSlot::compute;
};

}  // namespace codefw
