#include "host/codecheck/drive/adjoin_tools.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "host/objects/host_object.h"
#include "hostapi/adjoining_factors.h"

namespace codecheck {
namespace {

template <class T>
platform::ComPtr<T> MakeHostObject()
{
    platform::ComPtr<T> made = host::CreateHostObject<T>();
    if (!made) throw std::runtime_error("cannot create the adjoining-members tools");
    return made;
}

// The tool's data as the user left it for one axis: the given items, the others empty.
void Fill(host::BucklingData& data, const host::AdjoinToolItems& items)
{
    for (LONG code = 1; code <= host::kToolItemCount; ++code) data.ItemAt(code) = {};
    data.AxisSettings() = {};
    for (const auto& [code, item] : items) {
        host::BucklingData::Item& target = data.ItemAt(code);
        target.kindA = item.kindA;
        target.kindB = item.farEnd;
        target.value1 = item.length;
        target.value2 = item.inertia;
    }
}

// The file's name of a plane by the host's axis code.
const char* PlaneName(LONG axis) { return axis == 1 ? "y" : axis == 2 ? "z" : "?"; }

}  // namespace

AdjoinTools OfferAdjoinTools(host::ClientSite& site, host::MemberData& member,
                             const std::shared_ptr<const host::MemberModel>& model)
{
    AdjoinTools tools;
    // A member without tools has none of its own either: never another member's by the client.
    member.SetTools(nullptr, nullptr);
    if (!model || (!model->frame && model->bucklingData.empty())) return tools;
    tools.data = MakeHostObject<host::BucklingData>();
    site.SetBucklingData(tools.data.Get());
    if (model->frame) {
        tools.model = MakeHostObject<host::AdjoinModel>();
        tools.model->Log().StartLogging();  // a few calls per member, read when the factor fails
        tools.model->SetModel(model);
        site.SetAdjoinModel(tools.model.Get());
    }
    member.SetTools(tools.data.Get(), tools.model.Get());
    return tools;
}

void ImportToolItems(IQDsnMembDef* definition, const AdjoinTools& tools, const host::MemberModel& model)
{
    if (!tools.data) return;
    for (const auto& [axis, items] : model.bucklingData) {
        Fill(*tools.data.Get(), items);
        const HRESULT hr = definition->ImportBuckling(axis, static_cast<HostBucklingData*>(tools.data.Get()));
        if (FAILED(hr))
            throw std::runtime_error("handing the adjoining-members data of axis " + std::to_string(axis) +
                                     " to the member definition failed");
    }
}

std::vector<AdjoiningFactor> AdjoiningFactors(IQDsnMembCalc* calc, IQDsnMembDef* definition)
{
    std::vector<AdjoiningFactor> factors;
    platform::ComPtr<IAdjoiningFactors> source;
    if (FAILED(calc->QueryInterface(IAdjoiningFactors::iid, source.OutVoid())) || !source) return factors;
    for (LONG axis : {1, 2}) {
        LONG uses = 0;
        if (FAILED(definition->GetUsesAdjoining(axis, &uses)) || uses != 1) continue;
        AdjoiningFactor entry{axis == 1 ? 'y' : 'z', std::nullopt};
        double factor = 0.0;
        const HRESULT hr = source->GetAdjoiningFactor(axis, &factor);
        // A module that computes no factor takes the host's at each calculation: nothing to show.
        if (hr == E_NOTIMPL) continue;
        if (hr == S_OK) entry.factor = factor;
        factors.push_back(entry);
    }
    return factors;
}

std::string AdjoinFailure(const AdjoinTools& tools, const host::MemberModel& model)
{
    if (!tools.model)
        return "the member file gives no \"frame\" of the members adjoining the member, nor the adjoining-members "
               "tool's items (\"bucklingData\") its support case takes the factor from";
    for (const std::string& args : tools.model->Log().ArgsOf(host::AdjoinModel::SlotSelectMember)) {
        long axis = 0, member = 0;
        if (std::sscanf(args.c_str(), "%ld, %ld", &axis, &member) != 2) continue;
        if (member != model.memberNumber)
            return "the module asked the frame for member " + std::to_string(member) + ", the file's \"memberNumber\" is " +
                   std::to_string(model.memberNumber);
        if (axis == 1 || axis == 2) {
            if (!model.frame->planes.contains(static_cast<LONG>(axis)))
                return std::string("the member file's \"frame\" does not model the plane \"") + PlaneName(axis) +
                       "\" the module asked for";
        }
    }
    return {};
}

}  // namespace codecheck
