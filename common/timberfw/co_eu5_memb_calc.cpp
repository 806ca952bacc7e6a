// The member calculation object: what it can do, its bound objects, the calculation and the
// results object.
#include "common/timberfw/co_eu5_memb_calc.h"

#include <bit>
#include <cstdint>

#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/results_creation.h"
#include "common/timberfw/cause_cases_target.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {
namespace {

using modulecore::Give;

constexpr LONG kYes = 1;
constexpr LONG kNo = 0;

// The engine's answer as the host's status; a stopped run is never a pass or a fail.
LONG StatusOf(SHORT run, SHORT flags)
{
    if (RunStopped(flags)) return kStatusNotChecked;
    if (run == kStatusSlenderness) return kStatusSlenderness;
    return run == kStatusPassed ? kStatusPassed : kStatusFailed;
}

// A double from two 32-bit words, low word first.
double DoubleOfWords(LONG low, LONG high)
{
    const std::uint64_t bits = static_cast<std::uint32_t>(low) | (std::uint64_t{static_cast<std::uint32_t>(high)} << 32);
    return std::bit_cast<double>(bits);
}

// A data object into the engine's host data, which holds a reference on it.
template <class I>
HRESULT Bound(EC5_HostData& data, void (EC5_HostData::*bind)(I*), I* object)
{
    (data.*bind)(object);
    return S_OK;
}

}  // namespace

CoEu5MembCalc::CoEu5MembCalc() { engine_.BindMemberRecord(&definition_); }

HRESULT CoEu5MembCalc::CanCalculate(LONG* can) { return Give(can, kYes); }
HRESULT CoEu5MembCalc::CanUseAdjoining(LONG* can) { return Give(can, kNo); }
HRESULT CoEu5MembCalc::CanGroupDesign(LONG* can) { return Give(can, kYes); }
HRESULT CoEu5MembCalc::CanOptimise(LONG* can) { return Give(can, kNo); }
HRESULT CoEu5MembCalc::CanReport(LONG* can) { return Give(can, kYes); }
HRESULT CoEu5MembCalc::GetNeedsForces(LONG* needs) { return Give(needs, kYes); }

// A reference is held: the object stays valid for every later read, whatever the host does.
HRESULT CoEu5MembCalc::SetDefinition(IQDsnMembDef* definition)
{
    definitionObject_ = platform::ComPtr<IQDsnMembDef>(definition);
    definitionSource_.Reset();
    if (definition && FAILED(definition->QueryInterface(IEu5DefinitionSource::iid, definitionSource_.OutVoid())))
        definitionSource_.Reset();
    readFrom_.reset();
    return S_OK;
}

HRESULT CoEu5MembCalc::BindMember(HostMemberData* member) { return Bound(engine_, &EC5_HostData::BindMember, member); }
HRESULT CoEu5MembCalc::BindSection(HostSectionData* section) { return Bound(engine_, &EC5_HostData::BindSection, section); }
HRESULT CoEu5MembCalc::BindForces(HostForcesData* forces) { return Bound(engine_, &EC5_HostData::BindForces, forces); }
HRESULT CoEu5MembCalc::BindCalcParams(HostCalcParams* params) { return Bound(engine_, &EC5_HostData::BindCalcParams, params); }
HRESULT CoEu5MembCalc::ComputeAdjoiningBuckling() { return S_OK; }

HRESULT CoEu5MembCalc::Calculate(LONG* status)
{
    return modulecore::Guarded([&] {
        if (!status) return E_POINTER;
        LoadMemberDefinition();
        const SHORT run = engine_.CalcEngine_Run();
        const SHORT flags = engine_.GetResultsRecord().CheckFlags;
        *status = StatusOf(run, flags);
        messages_.AddStopped(flags, engine_.GetMemberNumber());
        return S_OK;
    });
}

HRESULT CoEu5MembCalc::GetRatio(double* ratio) { return Give(ratio, engine_.GetMaxRatio()); }

HRESULT CoEu5MembCalc::SelectPoint(LONG first, LONG second, LONG third, LONG fourth)
{
    groupValue1_ = DoubleOfWords(first, second);
    groupValue2_ = DoubleOfWords(third, fourth);
    groupValuesSet_ = true;
    return S_OK;
}

HRESULT CoEu5MembCalc::CreateResults(IQDsnMembRes** results)
{
    return modulecore::Guarded([&] {
        const EC5_CalcRecord& record = engine_.GetResultsRecord();
        auto write = [&record](HostDataStream* stream) { return WriteResultsRecord(record, stream) == 1; };
        const HRESULT created = modulecore::CreateLoadedResults(ThisModule(), write, results);
        if (FAILED(created)) return created;
        // The cases behind the causes of the deflection checks go beside the record.
        platform::ComPtr<IEu5CauseCasesTarget> target;
        if (SUCCEEDED((*results)->QueryInterface(IEu5CauseCasesTarget::iid, target.OutVoid())))
            target->PutCauseCases(engine_.CauseCases());
        return created;
    });
}

}  // namespace timberfw
