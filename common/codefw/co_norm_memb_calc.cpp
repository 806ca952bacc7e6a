// The member calculation object: what it can do, its bound objects and the point calculation.
#include "common/codefw/co_norm_memb_calc.h"

#include "common/codefw/code_module.h"
#include "common/codefw/definition_record_read.h"
#include "common/codefw/results_beside.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/results_creation.h"

namespace codefw {
namespace {

constexpr LONG kCapable = 1;

HRESULT Give(LONG* out, LONG value) { return modulecore::Give(out, value); }

}  // namespace

LONG HostStatusOfDriver(SHORT driverStatus)
{
    switch (driverStatus) {
    case 1: return -3;
    case 2: return 0;
    case 3: return 1;
    default: return -2;
    }
}

CoNormMembCalc::CoNormMembCalc() : CoNormMembCalc(ThisModule().Definition().driver) {}

// Only the hooks are the caller's choice. The check, the record, the messages, the host values and
// the configuration table still come from the current module, so other hooks change the answers
// and courses but not the module's own computation.
CoNormMembCalc::CoNormMembCalc(const DriverHooks& hooks)
    : hooks_(hooks),
      driver_(ThisModule().Definition().createCheck, ThisModule().Definition().createRecord,
              ThisModule().Definition().messages, ThisModule().Definition().hostValues,
              ThisModule().Definition().calcConfig),
      readRecord_(ThisModule().Definition().createRecord ? ThisModule().Definition().createRecord() : nullptr)
{
    driver_.SetHostFactors(hooks_.hostFactors);
}

HRESULT CoNormMembCalc::CanCalculate(LONG* can) { return Give(can, kCapable); }
HRESULT CoNormMembCalc::CanUseAdjoining(LONG* can) { return Give(can, hooks_.answers.canUseAdjoining); }
HRESULT CoNormMembCalc::CanGroupDesign(LONG* can) { return Give(can, kCapable); }
HRESULT CoNormMembCalc::CanOptimise(LONG* can) { return Give(can, hooks_.answers.canOptimise); }
// Unlike the answers taken from hooks_, this one comes from the module's definition, so hooks
// passed to the constructor do not change it.
HRESULT CoNormMembCalc::CanReport(LONG* can) { return Give(can, ThisModule().Definition().answers.canReport); }
HRESULT CoNormMembCalc::GetNeedsForces(LONG* needs) { return Give(needs, hooks_.answers.needsForces); }

// Drops what was derived from the definition bound before, even when the same one is bound again,
// so the next preparation reads it in full. Adjoining factors kept from the old definition would
// otherwise be put back into the record of the new one.
HRESULT CoNormMembCalc::SetDefinition(IQDsnMembDef* definition)
{
    definition_ = platform::ComPtr<IQDsnMembDef>(definition);
    definitionSource_ = RecordSourceOf(definition);
    definitionRead_ = false;
    heldName_.Attach(nullptr);
    adjoiningFactors_ = {};
    // An earlier slot 17 may have marked the adjoining members as unusable; that mark must not
    // carry over to another definition.
    driver_.SetAdjoiningUsable(true);
    return S_OK;
}

// ComputeAdjoiningBuckling looks for the host's tools on this member first, so it has to be bound
// before slot 17 runs.
HRESULT CoNormMembCalc::BindMember(HostMemberData* member)
{
    driver_.SetMaterial(member);
    return S_OK;
}

HRESULT CoNormMembCalc::BindSection(HostSectionData* section)
{
    driver_.SetSection(section);
    return S_OK;
}

HRESULT CoNormMembCalc::BindForces(HostForcesData* forces)
{
    driver_.SetPointData(forces);
    return S_OK;
}

HRESULT CoNormMembCalc::BindCalcParams(HostCalcParams* params)
{
    driver_.SetCaseData(params);
    return S_OK;
}

HRESULT CoNormMembCalc::Calculate(LONG* status)
{
    return modulecore::Guarded([&] {
        if (!status) return E_POINTER;
        // A definition that could not be read is no error of the call: the driver is told so, and
        // the host finds the outcome in the status beside S_OK.
        const bool definitionRead = PrepareDefinition();
        *status = HostStatusOfDriver(driver_.Calculate(definitionRead));
        return S_OK;
    });
}

HRESULT CoNormMembCalc::GetRatio(double* ratio)
{
    if (!ratio) return E_POINTER;
    *ratio = driver_.GetRatio();
    return S_OK;
}

HRESULT CoNormMembCalc::SelectPoint(LONG first, LONG second, LONG third, LONG fourth)
{
    driver_.SelectPoint(first, second, third, fourth);
    return S_OK;
}

HRESULT CoNormMembCalc::CreateResults(IQDsnMembRes** results)
{
    return modulecore::Guarded([&] {
        const CodeCheck* check = driver_.GetCheck();
        // The check writes its results into the stream meant for the new object; without a check
        // the writer answers false and writes nothing.
        auto write = [check](HostDataStream* stream) { return check && check->WriteResults(stream); };
        const HRESULT created = modulecore::CreateLoadedResults(modulecore::ThisServer(), write, results);
        if (FAILED(created)) return created;
        // What the check found beside the record goes to the results beside it.
        platform::ComPtr<INormResultsBeside> beside;
        // A results object that does not answer this interface is left as it is, and the creation
        // still counts as successful.
        if (SUCCEEDED((*results)->QueryInterface(INormResultsBeside::iid, beside.OutVoid())))
            beside->TakeBeside(*check);
        return created;
    });
}

}  // namespace codefw
