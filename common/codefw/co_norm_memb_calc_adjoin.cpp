// The member calculation object: the buckling length factors of the axes whose buckling type
// takes them from the adjoining members, through the module's adjoin service.
#include "common/codefw/adjoin_model_reader.h"
#include "common/codefw/adjoin_service_access.h"
#include "common/codefw/buck_axis_host.h"
#include "common/codefw/co_norm_adjoin_service.h"
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/code_module.h"
#include "common/codefw/own_object.h"
#include "common/modulecore/com_guard.h"
#include "hostapi/host_adjoin_model.h"
#include "hostapi/host_client_site.h"
#include "hostapi/refhost/member_tools.h"

namespace codefw {
namespace {

// Section properties of the second moments about the first and second axis; material value of
// the modulus of elasticity.
constexpr int kInertiaFirst = 21;
constexpr int kInertiaSecond = 22;
constexpr int kModulusItem = 1;

// The section's view of the second moment by the axis settings' mode1, optionally scaled by
// factor1; modes not listed take the last row.
struct StiffnessMode {
    LONG mode1;
    int flag1;
    int flag2;
    bool scaled;
};
constexpr StiffnessMode kStiffnessModes[] = {{2, 1, 0, false}, {3, 1, 1, true}, {4, 1, 1, false}};
constexpr StiffnessMode kOtherStiffnessMode{0, 0, 1, false};

const StiffnessMode& StiffnessModeOf(LONG mode1)
{
    for (const StiffnessMode& row : kStiffnessModes)
        if (row.mode1 == mode1) return row;
    return kOtherStiffnessMode;
}

// The type of a buckling axis, or -1 when the record keeps none.
SHORT TypeOf(const RecordParts& parts, std::size_t axis)
{
    return parts.lengthTypes[axis] ? *parts.lengthTypes[axis] : SHORT{-1};
}

// A tool of the member bound to the calculation: S_OK with it, S_FALSE when the host does not
// bind its tools with its members (the client's are asked then), E_FAIL when the member has none.
template <class Tool>
HRESULT MemberTool(HostMemberData* member, HRESULT (HostMemberTools::*get)(Tool**), platform::ComPtr<Tool>& tool)
{
    platform::ComPtr<HostMemberTools> tools;
    if (!member || FAILED(member->QueryInterface(HostMemberTools::iid, tools.OutVoid())) || !tools) return S_FALSE;
    const HRESULT hr = (tools.Get()->*get)(tool.Out());
    if (hr == E_NOTIMPL) return S_FALSE;
    return SUCCEEDED(hr) && tool ? S_OK : E_FAIL;
}

// The host's model of the adjoining members: the bound member's own, else the host client's.
HRESULT AdjoinModelOf(HostMemberData* member, platform::ComPtr<HostAdjoinModel>& model)
{
    const HRESULT own = MemberTool(member, &HostMemberTools::GetAdjoinModel, model);
    if (own != S_FALSE) return own;
    const platform::ComPtr<HostClientSite> client = ThisModule().Context().HostClient();
    return client && SUCCEEDED(client->GetAdjoinModel(model.Out())) && model ? S_OK : E_FAIL;
}

// Unbinds the service from the held record when the slot ends, whatever the path.
class BindingScope {
public:
    explicit BindingScope(CoNormAdjoinService& service) : service_(service) {}
    ~BindingScope() { service_.SetInput(nullptr, nullptr, nullptr, nullptr); }
    BindingScope(const BindingScope&) = delete;
    BindingScope& operator=(const BindingScope&) = delete;

private:
    CoNormAdjoinService& service_;
};

}  // namespace

bool CoNormMembCalc::NeedsAdjoinService()
{
    const RecordParts& parts = driver_.DefinitionParts();
    const AdjoiningTypes& adjoining = ThisModuleDefinition().adjoining;
    return IsAdjoiningType(adjoining, TypeOf(parts, 0)) || IsAdjoiningType(adjoining, TypeOf(parts, 1));
}

CoNormAdjoinService* CoNormMembCalc::AdjoinService()
{
    if (!adjoin_) adjoin_ = CreateOwnObject<IQDsnAdjoinService>(ModuleClass::AdjoinService);
    CoNormAdjoinService* own = OwnAdjoinService(adjoin_.Get(), &ThisModule());
    if (!own) adjoin_.Reset();
    return own;
}

double CoNormMembCalc::AxisStiffness(int propertyId, const BuckSettings& settings)
{
    const StiffnessMode& mode = StiffnessModeOf(settings.mode1);
    INT_Data& data = driver_;
    const double inertia = data.GetSectionValue(propertyId, mode.flag1, mode.flag2);
    return mode.scaled ? inertia * settings.factor1 : inertia;
}

HRESULT CoNormMembCalc::AdjoiningFactor(CoNormAdjoinService& service, int axis, HostBucklingData* tool,
                                        HostAdjoinModel* model)
{
    const RecordParts& parts = driver_.DefinitionParts();
    const ModuleDefinition& module = ThisModuleDefinition();
    const ADJOIN_Input input =
        AdjoinInputOfAxis(axis, AsConst(parts), hooks_.adjoinInputFlag, factorGiven_);
    const AdjoiningTypes& types = module.adjoining;
    if (!IsAdjoiningType(types, input.bucklingType)) return S_OK;
    const auto i = static_cast<std::size_t>(axis);
    BuckAxisBlock* block = parts.buckAxes[i];
    double* boundFactor = parts.lengthFactors[i];
    if (!block || !boundFactor) return E_FAIL;
    const bool fromModel = input.bucklingType == types.fromModel;
    AdjoinData* adjoining = nullptr;
    AxisOptions* options = parts.axisOptions[i];
    service.SetInput(&input, block, nullptr, fromModel ? &adjoining : nullptr, options);
    if (fromModel) {
        INT_Data& data = driver_;
        const AdjoinMemberSection member{data.GetMemberNumber(), data.GetSectionValue(kInertiaFirst, 1, 0),
                                         data.GetSectionValue(kInertiaSecond, 1, 0)};
        if (!adjoining || !ReadAdjoinData(axis, member, model, *adjoining, types.readsSpanCount)) return E_FAIL;
        adjoining->modulus = data.GetMaterialValue(kModulusItem);
    }
    // The tool's data are the axis block; the service reads them back before it computes.
    if (!WriteBuckAxisToHost(*block, tool, options)) return E_FAIL;
    double factor = 0.0;
    const HRESULT computed = service.GetLengthFactor(&factor);
    // Made-up members give no factor: the points are not checkable, the slot still succeeds.
    if (computed == kFactorNotComputable) {
        driver_.SetAdjoiningUsable(false);
        return S_OK;
    }
    if (FAILED(computed)) return E_FAIL;
    *boundFactor = factor;
    adjoiningFactors_[static_cast<std::size_t>(axis)] = factor;
    return S_OK;
}

// An axis that needs the service fails the slot when the definition, the service, the host's
// buckling data or (the type from the model) the host's model cannot be had, rather than leave
// its factor stale. The host's tools are those of the member bound to this calculation where the
// host binds them there (another thread's member never shares them); else its client's. A module
// whose host gives the factors computes nothing here.
HRESULT CoNormMembCalc::ComputeAdjoiningBuckling()
{
    if (hooks_.adjoiningSlot == AdjoiningSlot::nothing) return S_OK;
    return modulecore::Guarded([&] {
        adjoiningFactors_ = {};
        driver_.SetAdjoiningUsable(true);
        if (!PrepareDefinition()) return E_FAIL;
        if (!NeedsAdjoinService()) return S_OK;
        CoNormAdjoinService* service = AdjoinService();
        if (!service) return E_FAIL;

        const RecordParts& parts = driver_.DefinitionParts();
        if (!parts.buckAxes[0] || !parts.buckAxes[1]) return E_FAIL;
        const bool values =
            SUCCEEDED(service->PutValue1(driver_.GetMemberLength())) &&
            SUCCEEDED(service->PutValue2(AxisStiffness(kInertiaFirst, parts.buckAxes[0]->settings))) &&
            SUCCEEDED(service->PutValue3(AxisStiffness(kInertiaSecond, parts.buckAxes[1]->settings)));
        HostMemberData* member = static_cast<INT_Data&>(driver_).GetMaterial();
        platform::ComPtr<HostBucklingData> tool;
        const HRESULT own = MemberTool(member, &HostMemberTools::GetBucklingData, tool);
        if (FAILED(own)) return E_FAIL;
        if (own == S_OK) service->UseHostTool(tool.Get());
        if (!values || FAILED(service->GetBucklingData(tool.Out())) || !tool) return E_FAIL;

        platform::ComPtr<HostAdjoinModel> model;
        const SHORT fromModel = ThisModuleDefinition().adjoining.fromModel;
        if ((TypeOf(parts, 0) == fromModel || TypeOf(parts, 1) == fromModel) && FAILED(AdjoinModelOf(member, model)))
            return E_FAIL;

        const BindingScope binding(*service);
        for (int axis : {0, 1}) {
            const HRESULT hr = AdjoiningFactor(*service, axis, tool.Get(), model.Get());
            if (FAILED(hr)) return hr;
        }
        return S_OK;
    });
}

HRESULT CoNormMembCalc::GetAdjoiningFactor(LONG axis, double* factor)
{
    if (!factor) return E_POINTER;
    *factor = 0.0;
    if (axis != 1 && axis != 2) return E_INVALIDARG;
    if (hooks_.adjoiningSlot == AdjoiningSlot::nothing) return E_NOTIMPL;
    const std::optional<double>& computed = adjoiningFactors_[static_cast<std::size_t>(axis - 1)];
    if (!computed) return S_FALSE;
    *factor = *computed;
    return S_OK;
}

}  // namespace codefw
