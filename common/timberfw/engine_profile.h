// What a framework-B module's check engine reads as data: the size-factor rules, the relative
// slenderness from which kc's imperfection term and the column interaction start, the checks of
// each force case in their order, the ratios the governing ratio is the largest of, the creep
// factors kdef, the material values a run starts from, and the steps a module does its own way.
#pragma once

#include <array>
#include <span>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_kdef_table.h"
#include "common/timbercommon/size_factor.h"

namespace timberfw {

// One check of a force case, or none (nullptr) to end the row early.
using EngineCheck = void (EC5_CalcEngine::*)();
inline constexpr int kCaseCheckSlots = 4;
using CaseChecks = std::array<EngineCheck, kCaseCheckSlots>;
// Force cases 0 to 7 and 8 (none of them); shear follows every row.
inline constexpr int kForceCaseRows = 9;

// A step a module replaces; null: the engine's own.
using EngineStep = void (*)(EC5_CalcEngine& engine);

struct EngineSteps {
    // kcrit and the lateral-buckling ratio's inputs of a beam bent about y (default
    // EC5_CalcEngine::ComputeLateralBuckling).
    EngineStep lateralBuckling = nullptr;
};

struct EngineProfile {
    // By material kind 0 (solid timber), 1 (glued laminated timber), 2 (the third family).
    std::array<timbercommon::SizeFactorRule, 3> sizeFactors;
    // kc's imperfection term betac (lambda_rel - start).
    double kcSlendernessStart = 0.0;
    // The column interaction is checked from a relative slenderness above this about either axis.
    double interactionSlenderness = 0.0;
    std::array<CaseChecks, kForceCaseRows> caseChecks{};
    std::span<double EC5_CalcRecord::* const> governingRatios;
    KdefTable kdef{};
    // Each run's material block starts from these before the host's values are read.
    EC5_MaterialBlock materialDefaults;
    EngineSteps steps;
};

// The profile of this module's definition; null when it names none (no run is then made).
const EngineProfile* ThisEngineProfile();

}  // namespace timberfw
