// The member calculation object: checks the points of one member for the host. It reads the member
// definition from the bound definition object before each calculation, runs the module's checks
// through its driver, hands the results over in a new results object and collects the warnings of
// every point calculated.
//
// Framework A's answers: it calculates, takes adjoining members, designs groups, optimises and
// reports (slots 7 to 10 and 12 answer 1); it needs no forces of all points (20: 0); without the
// module's deflection slots it has no deflection checks (22 to 24: S_OK, the out value
// untouched), with them slots 22 and 23 answer 1 and 24 the deflection ratio of the results
// (co_norm_memb_calc_deflections.cpp); slot 26 with 1 collects the
// warnings of the point calculated last and makes the next calculation read the whole
// definition again; every message is a note (29: 1). It holds a reference on the definition
// and on each bound data object. Beside the host's interface it answers IAdjoiningFactors with
// the factors of its last slot 17, which its own copy of the record keeps. A module's DriverHooks
// may have slot 17 compute nothing and each calculation take the host's factors instead, change
// the answers of slots 8, 10 and 20, read the whole definition before every calculation, have its
// checks search the host's cases in slots 22 to 24, keep their own messages, and give the kind of
// each message.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/codefw/adjoin_data.h"
#include "common/codefw/definition_record_source.h"
#include "common/codefw/mcal_norm.h"
#include "hostapi/adjoining_factors.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "hostapi/iqdsn_memb_calc.h"
#include "platform/com/bstr.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

struct HostAdjoinModel;
struct HostBucklingData;
struct HostLoadCases;

namespace codefw {

class CoNormAdjoinService;

// The status slot 18 gives the host for a driver's answer: 1 (limit slenderness reached) -3,
// 2 (fails) 0, 3 (passes) 1, any other -2 (not checked).
LONG HostStatusOfDriver(SHORT driverStatus);

class CoNormMembCalc : public platform::ComClass<IQDsnMembCalc, IAdjoiningFactors> {
public:
    // Over the module's hooks (ThisModuleDefinition().driver), or over hooks of a test's; the
    // hooks outlive the object.
    CoNormMembCalc();
    explicit CoNormMembCalc(const DriverHooks& hooks);
    CoNormMembCalc(const CoNormMembCalc&) = delete;
    CoNormMembCalc& operator=(const CoNormMembCalc&) = delete;
    ~CoNormMembCalc() = default;

    HRESULT CanCalculate(LONG* can) override;
    HRESULT CanUseAdjoining(LONG* can) override;
    HRESULT CanGroupDesign(LONG* can) override;
    HRESULT CanOptimise(LONG* can) override;
    HRESULT SetDefinition(IQDsnMembDef* definition) override;
    HRESULT CanReport(LONG* can) override;
    HRESULT BindMember(HostMemberData* member) override;
    HRESULT BindSection(HostSectionData* section) override;
    HRESULT BindForces(HostForcesData* forces) override;
    HRESULT BindCalcParams(HostCalcParams* params) override;
    HRESULT ComputeAdjoiningBuckling() override;
    HRESULT Calculate(LONG* status) override;
    HRESULT GetRatio(double* ratio) override;
    HRESULT GetNeedsForces(LONG* needs) override;
    HRESULT SelectPoint(LONG first, LONG second, LONG third, LONG fourth) override;
    HRESULT CheckSection(IUnknown* host, LONG* result) override;
    HRESULT CheckDeflections(double first, double second, LONG* result) override;
    HRESULT GetDeflectionRatio(double* ratio) override;
    HRESULT CreateResults(IQDsnMembRes** results) override;
    HRESULT UpdateMessages(LONG what) override;
    HRESULT GetMessageCount(LONG* count) override;
    HRESULT GetMessageText(LONG index, LONG language, BSTR* text) override;
    HRESULT GetMessageKind(LONG index, LONG* kind) override;

    // The factors the last slot 17 computed, for the reference host's printout.
    HRESULT GetAdjoiningFactor(LONG axis, double* factor) override;

private:
    // Brings the held record up to the bound definition: a full read the first time (and after
    // messages were collected or another definition was bound, and every time for a module that
    // asks so), else only its lengths. False when a call to the definition failed: the held
    // record is not the definition's.
    bool PrepareDefinition();
    // Slot 22's course for a new case set (or the first): the definition read, the deflections
    // kept so far cleared; false when the definition could not be read.
    bool StartCaseSet(LONG caseSet);
    HRESULT SearchDeflections(HostLoadCases& cases, LONG* result);
    bool OwnMessages() const { return hooks_.messageCourse == MessageCourse::checkOwn; }
    const modulecore::CollectedMessages& Messages() const { return driver_.MessagesOf(OwnMessages()); }
    bool HoldsDefinitionNamed();
    // Whether the name the definition gives is the held record's: compared as the host gives it
    // once it has matched, so that the points after the first convert nothing.
    bool IsHeldName(platform::BStr name);
    bool RefreshBucklingLengths(double memberLength);
    bool ReadDefinition(double memberLength);
    // Puts the factors computed from the adjoining members back into a record read afresh, for
    // the axes that still take their factor from them.
    void RestoreAdjoiningFactors();
    // The text of a message list (FindMessageList) in the loaded language.
    std::string MessageText(int list) const;
    // Whether an axis of the held record takes its buckling length from adjoining members.
    bool NeedsAdjoinService();
    // The module's own adjoin service, created on first need; null when none can be had.
    CoNormAdjoinService* AdjoinService();
    // The second moment (section property id) that the settings of an axis ask for.
    double AxisStiffness(int propertyId, const BuckSettings& settings);
    // The factor of one axis (0 y, 1 z) into the held record; model only for type 13.
    HRESULT AdjoiningFactor(CoNormAdjoinService& service, int axis, HostBucklingData* tool,
                            HostAdjoinModel* model);

    const DriverHooks& hooks_;
    MCAL_Norm driver_;
    bool definitionRead_ = false;
    // The definition's name as the host gave it, once it matched the held record's; null after
    // a full read and when another definition is bound.
    platform::BStr heldName_;
    // What the held record was before the last full read: its storage takes the next one.
    std::unique_ptr<DefinitionRecord> readRecord_;  // null when the module has no record
    // The factors of the axes (y, z) that the last computation from adjoining members gave: the
    // definition object keeps only their marker, and a full read must not lose them.
    std::array<std::optional<double>, 2> adjoiningFactors_;
    // Which axes' factors the last full read found given rather than left to the adjoining
    // members; a module whose adjoin input carries them reads them in slot 17.
    FactorGivenFlags factorGiven_ = kFactorsGivenBeforeRead;
    // The identifier of the host's case set that slot 22 saw last; none before its first call.
    std::optional<LONG> lastCaseSet_;
    platform::ComPtr<IQDsnMembDef> definition_;
    platform::ComPtr<IDefinitionRecordSource> definitionSource_;  // when the definition is this framework's
    platform::ComPtr<IQDsnAdjoinService> adjoin_;  // released before the driver goes
};

}  // namespace codefw
