// Framework B's access to the host's data of one member check: the bound host interfaces and one
// typed accessor per host value a timber check reads.
//
// Each accessor is one or a few host calls on its bound interface. An accessor whose interface is
// not bound answers 0, an empty text or false (UseBuiltinUnits: true) and leaves the error flag
// alone; a failed host call sets the error flag (kind and id below) and counts as 0, so the
// engine can make the point not checkable instead of checking with a stand-in value.
//
// The object holds a reference on each interface bound to it and lets go of the one bound before;
// the getters hand out borrowed pointers.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/modulecore/host_call_error.h"
#include "hostapi/host_application.h"
#include "hostapi/host_calc_params.h"
#include "hostapi/host_forces_data.h"
#include "hostapi/host_load_cases.h"
#include "hostapi/host_member_data.h"
#include "hostapi/host_section_data.h"
#include "hostapi/host_unit_service.h"
#include "platform/com/comptr.h"

namespace modulecore {
class UnitTextMemo;
}

namespace timberfw {

// Kinds of the error flag; the id says which value could not be read.
enum HostDataErrorKind : int {
    kErrForces = 0,           // id: the forces slot (7 to 12, 15)
    kErrForcesInfo = 1,       // id: the information number of forces slot 17
    kErrForceSet = 2,         // id: the set 1 to 4 of forces slot 30
    kErrMemberDouble = 3,     // id: the datum number
    kErrMemberInt = 4,        // id: the datum number
    kErrMaterialName = 5,     // id: the member slot, 9
    kErrSectionKind = 6,      // id: the section slot, 7 (section kind) or 11 (tapered)
    kErrSectionProperty = 7,  // id: the property number
    kErrParamInt = 8,         // id: the parameter number
    kErrParamReal = 9,        // id: the parameter number
    kErrLoadCases = 10,       // id: the load-cases slot
    kErrUnits = 11,           // id: the unit-service slot
    kErrHostService = 12,     // id: the step of QueryHostService that failed, 1 to 6
};

// Load-case natures as the checks read them: 1 permanent, 2 to 7 variable, 0 none of these.
inline constexpr LONG kNatureNone = 0;
inline constexpr LONG kNoDurationClass = 0;

class EC5_HostData : public modulecore::HostCallError {
public:
    EC5_HostData();
    EC5_HostData(const EC5_HostData&) = delete;
    EC5_HostData& operator=(const EC5_HostData&) = delete;
    ~EC5_HostData();

    void BindForces(HostForcesData* forces) { forces_ = platform::ComPtr<HostForcesData>(forces); }
    // Another member lets go of the force calculator kept for the one bound before.
    void BindMember(HostMemberData* member)
    {
        if (member != member_.Get()) calculator_.Reset();
        member_ = platform::ComPtr<HostMemberData>(member);
    }
    void BindSection(HostSectionData* section) { section_ = platform::ComPtr<HostSectionData>(section); }
    void BindCalcParams(HostCalcParams* params) { params_ = platform::ComPtr<HostCalcParams>(params); }
    void BindLoadCases(HostLoadCases* cases) { cases_ = platform::ComPtr<HostLoadCases>(cases); }
    void BindUnits(HostUnitService* units)
    {
        units_ = platform::ComPtr<HostUnitService>(units);
        ForgetUnitTexts();
    }

    // Borrowed: no reference is added.
    HostForcesData* GetForces() const { return forces_.Get(); }
    HostMemberData* GetMember() const { return member_.Get(); }
    HostSectionData* GetSection() const { return section_.Get(); }
    bool HasCalcParams() const { return static_cast<bool>(params_); }

    // Internal forces of the current point and load case; N positive in compression.
    double GetForceFX();
    double GetForceFY();
    double GetForceFZ();
    double GetForceMY();
    double GetForceMZ();
    // The torsion moment Mx of the current point and load case.
    double GetForceMX();
    // Forces information 9, the member's bar number.
    LONG GetMemberNumber();
    // Forces information by number (kInfoLoadDuration: the load-duration class of the load case).
    LONG GetForcesInfo(LONG number);
    static constexpr LONG kInfoLoadDuration = 8;
    // Relative position of the point, 0 to 1: the host's, or the point's place among equally
    // spaced points when the host has none (0 for one point or none).
    double GetPointPosition();
    // The segment of set 1 (buckling y), 2 (buckling z), 3 (lateral buckling, upper edge) or 4
    // (lower edge) that holds the point: relative start, end and the host's coefficient.
    HRESULT GetForceSet1(double& start, double& end, double& coefficient) { return ForceSet(1, start, end, coefficient); }
    HRESULT GetForceSet2(double& start, double& end, double& coefficient) { return ForceSet(2, start, end, coefficient); }
    HRESULT GetForceSet3(double& start, double& end, double& coefficient) { return ForceSet(3, start, end, coefficient); }
    HRESULT GetForceSet4(double& start, double& end, double& coefficient) { return ForceSet(4, start, end, coefficient); }

    // Member and material data by datum number (host_member_data.h).
    double GetMemberDouble(LONG datum);
    LONG GetMemberInt(LONG datum);
    std::string GetMaterialName();

    LONG GetSectionKind();
    // Property of the section in direction 3 or 4 of a tapered member; a member that is not
    // tapered answers its direction-1 value whatever the direction.
    double GetMemberProperty(LONG direction, LONG property);
    // Property at relative position x of a tapered member, between its end sections (direction
    // 4, at x = 0 and 1) and its mid-span section (direction 3, at x = 0.5); a member that is not
    // tapered answers its direction-1 value for every x.
    double GetTaperedProperty(double x, LONG property);

    // Calculation parameters: integer by number (3: fire design asked); integer 1 (limit
    // slenderness checked); reals 1 (limit slenderness) and 2 (allowed ratio).
    LONG GetParamIntOf(LONG number);
    LONG GetParamInt() { return GetParamIntOf(1); }
    double GetParamY() { return ParamReal(1); }
    double GetParamZ() { return ParamReal(2); }

    // Load cases (ec5_host_data_cases.cpp).
    LONG GetCaseSet();
    LONG GetSetSize(LONG set);
    void SelectCaseSet(LONG set);
    // Keeps index as the combination index, then selects that combination of the selected set.
    void SelectCombination(LONG index);
    LONG CombinationIndex() const { return combination_; }
    bool IsSimpleCase();
    std::string GetCaseName(LONG set, LONG index, LONG flag);
    LONG GetCaseNumber(LONG loadCase);
    // The host's nature 0 to 6 as 1 to 7; any other as kNatureNone.
    LONG GetCaseNature(LONG loadCase);
    // 1 to 5; any other class the host gives is kNoDurationClass (the deflections then cannot be
    // evaluated: a class is not clamped to a valid-looking one).
    LONG GetLoadDurationClass(LONG loadCase);
    void SetPointCount(LONG count);
    // Components of the combination kept by SelectCombination; 0 before one is selected.
    LONG GetComponentCount();
    void GetComponent(LONG index, LONG& loadCase, double& factor);
    // Whether the host gives the kept combination of the current set kind 5 (its variable actions
    // count once in the final deflections); false before a combination is selected.
    bool CaseKindIs5();
    // Combination factor id of a nature 1 to 7 (the host's 0 to 6): 4 psi0, 9 psi2; ids 7 and 10
    // go to the host as 0. -1.0 for kNatureNone; 0 for a nature beyond 7 (no host call).
    double GetCombinationFactor(LONG nature, LONG id);
    double GetCaseDeflY() { return CaseValue(2); }
    double GetCaseDeflZ() { return CaseValue(3); }
    double GetCaseDispX() { return CaseValue(4); }
    double GetCaseDispY() { return CaseValue(5); }
    // Deflection in y (GetCaseDeflection) or z (GetCaseDeflection2) of a case at a point of the
    // count set by SetPointCount.
    double GetCaseDeflection(LONG loadCase, LONG point) { return CaseDeflectionAt(loadCase, point, 0); }
    double GetCaseDeflection2(LONG loadCase, LONG point) { return CaseDeflectionAt(loadCase, point, 1); }

    // Units (ec5_host_data_units.cpp): true when the host asks for the built-in units (or no
    // unit service is bound).
    bool UseBuiltinUnits();
    double GetUnitFactor(LONG kind);
    std::string UnitLabelText(LONG kind);
    std::string FormatUnitValue(LONG kind, double value);
    // Keeps every unit text and value text made from now on, so that each is asked of the host
    // once: for an object that shows one state (a results object), until ForgetUnitTexts. Only
    // what the host made is kept.
    void KeepUnitTexts();
    // Forgets the texts kept: the unit system or the unit service changed.
    void ForgetUnitTexts();

    // The shear force (N) at relative position x for the current load case, from the host's
    // force calculator (host_service_query.cpp); 0 when the host cannot answer. The calculator is
    // reached through the application the host bound with the member (else one made by class),
    // walked to once and kept by this object for its bound member.
    double QueryHostService(double x);
    bool ServiceReady() const { return static_cast<bool>(calculator_); }

private:
    HRESULT ForceSet(LONG set, double& start, double& end, double& coefficient);
    double Force(HRESULT (HostForcesData::*slot)(double*), int slotNumber);
    double ParamReal(LONG number);
    bool IsTapered();
    double SectionProperty(LONG direction, LONG property);
    double CaseValue(LONG component);
    double CaseDeflectionAt(LONG loadCase, LONG point, LONG component);

    platform::ComPtr<HostForcesData> forces_;
    platform::ComPtr<HostMemberData> member_;
    platform::ComPtr<HostSectionData> section_;
    platform::ComPtr<HostCalcParams> params_;
    platform::ComPtr<HostLoadCases> cases_;
    platform::ComPtr<HostUnitService> units_;
    LONG combination_ = -1;
    platform::ComPtr<HostForceCalculator> calculator_;
    std::unique_ptr<modulecore::UnitTextMemo> unitTexts_;  // null: nothing is kept
};

// One force of the selected point, or none when the host has bound no forces or could not give
// it (the error flag is cleared before the read): the one reader of the results side, so that
// its lines, report values and table rows never take a stand-in value. A line whose form depends
// on a force it could not read is left empty; a report value or row takes no force as 0.
std::optional<double> ReadPointForce(EC5_HostData& host, double (EC5_HostData::*force)());

}  // namespace timberfw
