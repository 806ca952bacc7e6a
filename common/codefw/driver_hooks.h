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

// How a calculation (slot 18, and slot 22 for a new case set) brings the held record up to the
// bound definition.
enum class DefinitionRefresh : unsigned char {
    // A full read the first time, after messages were collected and when the definition's name is
    // no longer the record's; else only the buckling lengths from the member length.
    whenRenamed,
    // A full read every time, with the member length the definition gives.
    everyCalculation,
};

// What slots 22 to 24 run.
enum class DeflectionCourse : unsigned char {
    // The record's deflection values paired with its limits (DriverHooks::deflections).
    recordValues,
    // The module's checks search the host's cases: slot 22 answers CodeCheck::SearchDeflections,
    // slot 23 CodeCheck::CheckScaledDeflections and slot 24 CodeCheck::SearchedDeflectionRatio.
    checkSearch,
};

// Who keeps the messages of slots 26 to 29.
enum class MessageCourse : unsigned char {
    // The driver: slot 26 with 1 adds the point's flags and reason to the module's lists, and
    // makes the next calculation read the whole definition again.
    driverLists,
    // The module's checks (CodeCheck::OwnMessages): slot 26 with 1 hands them the point's item.
    checkOwn,
};

// The calculation object's fixed answers where the modules differ.
struct CalcAnswers {
    LONG canUseAdjoining = 1;  // slot 8
    LONG canOptimise = 1;      // slot 10
    LONG needsForces = 0;      // slot 20
};

// What slot 17 does.
enum class AdjoiningSlot : unsigned char {
    compute,  // the module's adjoin service computes the factors of the adjoining types
    nothing,  // S_OK and nothing computed: the host gives the factors (HostAdjoiningFactors)
};

struct DriverHooks {
    // The flag the adjoin service's input of an axis carries (slot 17).
    AdjoinInputFlag adjoinInputFlag = AdjoinInputFlag::swayFromBraced;
    // None (with recordValues): slots 22 to 24 do nothing and leave their out values.
    const DeflectionSlots* deflections = nullptr;
    DeflectionCourse deflectionCourse = DeflectionCourse::recordValues;
    // None: the record's factors stand before each calculation.
    const HostAdjoiningFactors* hostFactors = nullptr;
    AdjoiningSlot adjoiningSlot = AdjoiningSlot::compute;
    DefinitionRefresh definitionRefresh = DefinitionRefresh::whenRenamed;
    MessageCourse messageCourse = MessageCourse::driverLists;
    CalcAnswers answers{};
    // The host's kind of each message the walk finds (flag lists, then flag messages); a message
    // past them, a reason, and every message of a module without kinds is a note (1).
    std::span<const LONG> messageKinds{};
};

}  // namespace codefw
