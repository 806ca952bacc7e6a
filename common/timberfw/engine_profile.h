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

// A step of the engine is an EngineStep (ec5_calc_engine.h): a check of a force case, or a step
// a module does its own way.
// What a deflection step tells beside its points, each a set of sums (bit 0 final y, 1 final z,
// 2 instantaneous y, 3 instantaneous z): those that took a term of the combination, and those the
// combination could not give their value (a component it could not read whole for them), with
// why (EC5_UnfoundedCause bits) and the case behind each cause that lies in one. A step that adds
// through CombineFinalDeflection has nothing more to tell ({}).
struct DeflectionSumsGiven {
    unsigned sums = 0;
    unsigned unfounded = 0;
    unsigned causes = 0;
    EC5_CauseCases cases{};
};
// The final and instantaneous deflections of the current load combination at its points.
using DeflectionStep = DeflectionSumsGiven (*)(EC5_CalcEngine& engine, EC5_DeflectionPoints& points);

// One check of a force case, or none (nullptr) to end the row early: the engine's own
// (OwnCheck<&EC5_CalcEngine::CheckTension>) or a function of the module's.
using EngineCheck = EngineStep;
template <void (EC5_CalcEngine::*Check)()>
inline constexpr EngineCheck OwnCheck = [](EC5_CalcEngine& engine) { (engine.*Check)(); };
inline constexpr int kCaseCheckSlots = 4;
using CaseChecks = std::array<EngineCheck, kCaseCheckSlots>;
// Force cases 0 to 7 and 8 (none of them); the shear step follows every row.
inline constexpr int kForceCaseRows = 9;

// The steps a module may replace; null takes the engine's own, named beside each.
struct EngineSteps {
    // kcrit and the lateral-buckling ratio's inputs of a beam bent about y
    // (EC5_CalcEngine::ComputeLateralBuckling).
    EngineStep lateralBuckling = nullptr;
    // kh about y and z and in tension, and any length factor KlLength (which the design tension
    // strength takes) (EC5_CalcEngine::ComputeSizeFactorKh).
    EngineStep sizeFactors = nullptr;
    // The shear ratios, after the checks of every force case (EC5_CalcEngine::CheckShear).
    EngineStep shear = nullptr;
    // The tapered edge of a glued laminated beam (EC5_CalcEngine::CheckTaperedBeam).
    EngineStep taperedBeam = nullptr;
    // The deflections of a load combination's components, with creep in the final ones
    // (EC5_CalcEngine::CombineFinalDeflection).
    DeflectionStep finalDeflection = nullptr;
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
