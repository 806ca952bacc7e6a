// The Eurocode 5 check of one timber member at the calculation point and load case the host has
// selected: force case, section stresses, material factors and design strengths, strength,
// buckling and lateral-buckling checks, tapered and curved beams, fire design, and the
// deflections over a set of load cases. Every host value is read through the EC5_HostData part;
// every result is a field of the results record. Base units throughout (m, N, Pa).
//
// One engine per member calculation object; runs come one at a time on the caller's thread.
#pragma once

#include <array>
#include <vector>

#include "common/timbercommon/deflection_point.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_cause_cases.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_point_forces.h"
#include "common/timberfw/ec5_section_block.h"

struct MEMB_Definition;

namespace timberfw {

struct EC5_StabilityCandidate;
struct EngineProfile;
struct EngineSteps;
struct RecordLayout;
class EC5_CalcEngine;
// A step a module's profile names in place of the engine's own (engine_profile.h).
using EngineStep = void (*)(EC5_CalcEngine& engine);

// Characteristic material values of the host member, read at each run.
struct EC5_MaterialBlock {
    double fmk = 0.0;     // bending strength
    double ft0k = 0.0;    // tension along the grain
    double fc0k = 0.0;    // compression along the grain
    double fvk = 0.0;     // shear
    double E0mean = 0.0;  // mean modulus of elasticity
    double E005 = 0.0;    // fifth-percentile modulus
    double Gmean = 0.0;   // mean shear modulus
    double ft90k = 0.0;   // tension perpendicular to the grain
    double fc90k = 0.0;   // compression perpendicular to the grain
    double rhok = 0.0;    // characteristic density as a unit weight, N/m3
};

// Material kinds: they select kh, betac, the G0,05 rule and the fire constants.
enum EC5_MaterialKind : SHORT { kSolidTimber = 0, kGlulam = 1, kOtherMaterial = 2 };
// The host's member integer that gives the material kind.
inline constexpr LONG kDatumMaterialKind = 1;
// The host's member integer that gives the wood type of the charring rates.
inline constexpr LONG kDatumWoodType = 3;
// The bit of FireBits of a charring rate the user gives.
inline constexpr SHORT kFireUserRate = 0x1;

// The governing deflections found over a case set, and the absolute values the scaled check
// starts from.
struct EC5_DeflectionMaxima {
    double FinalY = 0.0;  // signed
    double FinalZ = 0.0;
    double InstY = 0.0;
    double InstZ = 0.0;
    double BaseFinalY = 0.0;  // absolute, with the initial deflection
    double BaseFinalZ = 0.0;
    double BaseInstY = 0.0;
    double BaseInstZ = 0.0;
};

// Which stresses StoreMaxRatio records with the governing candidate, and what it governs.
enum EC5_StressBits : int { kStressY = 0x1, kStressZ = 0x10 };
enum EC5_CandidateKind : SHORT { kStrengthCandidates = 0, kStabilityCandidates = 1 };

inline constexpr int kDeflectionPoints = 11;
using EC5_DeflectionPoints = std::array<timbercommon::DeflectionPoint, kDeflectionPoints>;

class EC5_CalcEngine : public EC5_HostData {
public:
    // The engine of this module's profile.
    EC5_CalcEngine();
    // Not owned; the profile outlives the engine.
    explicit EC5_CalcEngine(const EngineProfile* profile);
    // The same with the record layout whose reset starts each run (null: the module's), for an
    // engine of another module than the process's own.
    EC5_CalcEngine(const EngineProfile* profile, const RecordLayout* layout);
    EC5_CalcEngine(const EC5_CalcEngine&) = delete;
    EC5_CalcEngine& operator=(const EC5_CalcEngine&) = delete;
    ~EC5_CalcEngine() = default;

    EC5_CalcRecord& GetResultsRecord() { return record_; }
    const EC5_CalcRecord& GetResultsRecord() const { return record_; }
    // Not owned; the caller keeps it alive while the engine runs.
    void BindMemberRecord(const MEMB_Definition* definition) { definition_ = definition; }

    // The check at the selected point: 1 passes, 0 fails or the run stopped (CheckFlags says
    // why), -3 a slenderness reached the host's limit. The record it leaves has had no search of
    // load cases yet: its deflection checks are unsearched until RecalcForCase.
    SHORT CalcEngine_Run();
    double GetMaxRatio() const { return record_.MaxRatio; }
    void ClearDeflectionMaxima() { maxima_ = EC5_DeflectionMaxima{}; }

    // Run steps (ec5_calc_engine.cpp, ec5_force_cases.cpp).
    // Reads the selected point's forces into the point state the steps read.
    void ReadPointForces();
    const EC5_PointForces& PointForces() const { return point_; }
    SHORT PrepareCases() { return section_.PrepareCases(point_); }
    SHORT ClassifyForceCase() { return section_.ClassifyForceCase(point_); }
    void SelectSectionModulus();
    void FillCombinationStresses();
    void StoreMaxRatio(SHORT n, int stressBits, SHORT kind);
    SHORT ComputeGoverningRatio();

    // What the check cannot be made from (ec5_input_checks.cpp): bit 0x1 for the definition and
    // the host's codes, bit 0x40 for a tapered or curved beam of another material than glulam,
    // bit 0x400 for the material and design values.
    void CheckDefinitionData();
    // Bit 0x40: the definition asks tapered or curved checks that the material cannot have, under
    // the point's My (ReadPointForces first).
    void CheckTaperedMaterial();
    void CheckFireData();
    void CheckDesignValues();

    // Material factors and strength checks (ec5_material_factors.cpp, ec5_strength_checks.cpp).
    void ComputeKmod();
    void ComputeSizeFactorKh();
    // The profile's size-factor step, or ComputeSizeFactorKh.
    void RunSizeFactors();
    void ComputeDesignValues();
    void CheckTension();
    void CheckCompression();
    void CheckBendingY();
    void CheckBendingZ();
    void CheckBiaxialBending();
    void CheckAxialBendingY();
    void CheckAxialBendingZ();
    void CheckAxialBiaxialBending();
    void CheckShear();
    // The profile's shear step, or CheckShear.
    void RunShear();

    // Buckling and lateral buckling (ec5_buckling.cpp, ec5_lateral_buckling.cpp).
    void ComputeSlenderness(double Ly, double Lz, double muY, double muZ, double& lambdaY, double& lambdaZ);
    double IntBraceBayY();
    double IntBraceBayZ();
    double IntBraceBay(const std::vector<double>& positions, double length, bool enabled, bool relative);
    void ComputeBucklingFactors();
    void CheckStabilityY();
    void CheckStabilityZ();
    void CheckStabilityBiaxial();
    void ComputeLateralBuckling();
    // The profile's lateral-buckling step, or ComputeLateralBuckling.
    void RunLateralBuckling();

    // Fire design (ec5_fire.cpp, ec5_fire_section.cpp).
    void CheckFire();
    void ComputeCharring();
    // Corner flags a1 to a8 at [0] to [7].
    void FireSectionProperties(int section, const std::array<int, 8>& corners);
    void ComputeFireKmod(double perimeter);
    void ComputeFireDesignValues();

    // Tapered, curved and pitched beams (ec5_tapered_curved.cpp).
    void CheckTaperedBeam();
    // The profile's tapered-beam step, or CheckTaperedBeam.
    void RunTaperedBeam();
    void CheckCurvedBeam();

    // Deflections over the host's case set (ec5_deflections.cpp).
    int RecalcForCase();
    int CheckDeflections(double factorZ, double factorY);
    double MaxDeflectionRatio();
    // The last RecalcForCase stopped on a host read that failed: its deflections are unknown.
    bool DeflectionsUnread() const { return deflectionsUnread_; }
    void ClearMessages() { record_.Messages.Clear(); }
    EC5_Messages CaseDeflections(LONG index);
    void DeflectionOfCase(EC5_Messages& messages);
    void CombineFinalDeflection(EC5_DeflectionPoints& points);
    // The profile's final-deflection step, or CombineFinalDeflection.
    void RunFinalDeflection(EC5_DeflectionPoints& points);

    // A ratio whose divisor is not above the zero tolerance: 0 without demand, otherwise the
    // design data are not valid (the run stops) and the ratio reads 0. For the steps of a module.
    double Ratio(double numerator, double divisor);

    // Engine state, for the results side and for tests.
    const MEMB_Definition* Definition() const { return definition_; }
    const EngineProfile& Profile() const { return *profile_; }
    EC5_SectionBlock& Section() { return section_; }
    EC5_MaterialBlock& Material() { return material_; }
    SHORT MaterialKind() const { return materialKind_; }
    void SetMaterialKind(SHORT kind) { materialKind_ = kind; }
    void SetKm(double km) { km_ = km; }
    void SetPointForces(const EC5_PointForces& forces) { point_ = forces; }
    const EC5_DeflectionMaxima& DeflectionMaxima() const { return maxima_; }
    // The case behind each cause of the last RecalcForCase that lies in one, which the results
    // object takes beside the record.
    const EC5_CauseCases& CauseCases() const { return causeCases_; }

private:
    // The step the profile names, or the engine's own.
    void RunStep(EngineStep EngineSteps::*step, void (EC5_CalcEngine::*own)());
    void ReadMaterialBlock();
    void FillSectionBlock();
    void ReadHostEndSection();
    void FillFireSectionBlock();
    void ComputeBucklingLengths(double& muY, double& muZ);
    void CheckSlendernessLimit();
    void RunForceCaseChecks(SHORT forceCase);
    void CheckTaperedOrCurved();
    // The axial term of the combinations with bending: sigma/ft0d in tension, (sigma/fc0d)^2 in
    // compression.
    double AxialTerm();
    void CheckStability(const std::array<EC5_StabilityCandidate, 8>& table, int stressBits);
    // CalcEngine_Run's checks, on the record it resets.
    SHORT RunPointChecks();
    // The record at the start of a run, by the engine's layout.
    void ResetOwnRecord();
    // Stops the run when a host value could not be read: nothing computed from it is kept.
    SHORT StopOnHostFailure();
    SHORT StopBeforeTheChecks();

    EC5_CalcRecord record_;
    const EngineProfile* profile_ = nullptr;
    const RecordLayout* layout_ = nullptr;
    const MEMB_Definition* definition_ = nullptr;
    EC5_PointForces point_;
    EC5_SectionBlock section_;
    EC5_MaterialBlock material_;
    double km_ = 1.0;
    std::array<double, 8> candidates_{};
    std::array<double, 2> pairY_{};
    std::array<double, 2> pairZ_{};
    std::array<double, 8> eightY_{};
    std::array<double, 8> eightZ_{};
    SHORT materialKind_ = kSolidTimber;
    EC5_DeflectionMaxima maxima_;
    // Bit i: some case of the last RecalcForCase gave a term to the i-th deflection sum (final y,
    // final z, instantaneous y, instantaneous z).
    unsigned sumsGiven_ = 0;
    // Bit i: some case of the last RecalcForCase could not give the i-th sum its value (a simple
    // case an instantaneous one, a nature or load-duration class outside the host's codes): such
    // a check is not checkable unless the combinations read whole fail it; the others stand.
    unsigned sumsUnfounded_ = 0;
    // Why (EC5_UnfoundedCause bits): kept in the record, so the lines name the field.
    unsigned unfoundedCauses_ = 0;
    // The case behind each cause that lies in one.
    EC5_CauseCases causeCases_;
    bool deflectionsUnread_ = false;
};

}  // namespace timberfw
