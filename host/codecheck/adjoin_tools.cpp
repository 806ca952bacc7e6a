/*
 * Carries a model's adjoining-members data to the member definition by way of host objects.
 * OfferAdjoinTools makes the objects and hands them to the client site; ImportToolItems then fills
 * the same data object for one axis after another and has the definition import it each time.
 */
#include "host/codecheck/adjoin_tools.h"

#include <stdexcept>
#include <string>

#include "host/objects/host_object.h"

namespace codecheck {
namespace {

template <class T>
platform::ComPtr<T> Make()
{
    platform::ComPtr<T> made = host::CreateHostObject<T>();
    if (!made) throw std::runtime_error("cannot create the adjoining-members tools");
    return made;
}

// The tool's data as the user left it for one axis: the given items, the others empty.
void Fill(host::BucklingData& data, const host::AdjoinToolItems& items)
{
    // Codes run from 1 to kToolItemCount inclusive. Each is cleared first, because the object may
    // still hold the items of the axis before.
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

}  // namespace

AdjoinTools OfferAdjoinTools(host::ClientSite& site, const std::shared_ptr<const host::MemberModel>& model)
{
    AdjoinTools tools;
    // A model with neither a frame nor buckling data gets empty tools, which ImportToolItems later
    // skips. Buckling data without a frame gets the data object alone.
    if (!model || (!model->frame && model->bucklingData.empty())) return tools;
    tools.data = Make<host::BucklingData>();
    site.SetBucklingData(tools.data.Get());
    if (model->frame) {
        tools.model = Make<host::AdjoinModel>();
        tools.model->SetModel(model);
        site.SetAdjoinModel(tools.model.Get());
    }
    return tools;
}

void ImportToolItems(IQDsnMembDef* definition, const AdjoinTools& tools, const host::MemberModel& model)
{
    if (!tools.data) return;
    for (const auto& [axis, items] : model.bucklingData) {
        Fill(*tools.data.Get(), items);
        // The next axis overwrites this object, so the definition has to take what it needs during
        // the call. A failure throws, and the axes after it are not imported.
        const HRESULT hr = definition->ImportBuckling(axis, static_cast<HostBucklingData*>(tools.data.Get()));
        if (FAILED(hr))
            throw std::runtime_error("handing the adjoining-members data of axis " + std::to_string(axis) +
                                     " to the member definition failed");
    }
}

}  // namespace codecheck
