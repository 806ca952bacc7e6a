#include "common/codefw/int_points_edit_call.h"

#include <cstddef>
#include <utility>

#include "common/codefw/module_context.h"
#include "common/codefw/own_object.h"
#include "common/modulecore/point_lists.h"
#include "common/modulecore/points_editor_exchange.h"
#include "hostapi/host_client_site.h"
#include "hostapi/iqdsn_int_ps_edit_service.h"

namespace codefw {
namespace {

using modulecore::kPointListCount;
using modulecore::PointList;
using modulecore::PointOptionBit;

// The second argument of the editor run; its meaning is the host's.
constexpr LONG kEditorRunMode = 1;

// Whether list n (1..4) of a record with a points part now uses points.
bool NowUsesPoints(const RecordParts& parts, int n)
{
    const LONG flags = *parts.pointFlags;
    const PointList& list = (*parts.pointLists)[static_cast<std::size_t>(n - 1)];
    const bool firstPointSet = !list.empty() && list.front().position > 0.0;
    return ((flags & PointOptionBit(n, 1)) != 0 && firstPointSet) || (flags & PointOptionBit(n, 2)) != 0 ||
           (flags & PointOptionBit(n, 3)) != 0;
}

// The point list 1..4 the editor runs on for a list kind.
LONG PointListOfKind(int listKind)
{
    return listKind >= 0 && listKind < kPointListCount ? listKind + 1 : 1;
}

}  // namespace

void SwitchTypesToPoints(const RecordParts& parts)
{
    if (!parts.pointFlags || !parts.pointLists) return;
    for (int n = 1; n <= kPointListCount; ++n) {
        const std::size_t subject = static_cast<std::size_t>(n - 1);
        SHORT* type = parts.lengthTypes[subject];
        const SHORT choice = PointsChoiceOf(AsConst(parts), n - 1);
        if (type && choice != kNoPointsChoice && NowUsesPoints(parts, n)) *type = choice;
    }
}

void IntPointsEditCall::Setup(LONG memberNumber, int listKind, DefinitionRecord* definition, ModuleContext* context)
{
    memberNumber_ = memberNumber;
    listKind_ = listKind;
    definition_ = definition;
    editor_.Reset();
    const platform::ComPtr<HostClientSite> client = context ? context->HostClient() : nullptr;
    if (!client || !definition) return;
    const RecordParts& parts = definition->Parts();
    if (!parts.pointFlags || !parts.pointLists) return;
    platform::ComPtr<HostPointsEditor> editor;
    if (FAILED(client->GetPointsEditor(editor.Out())) || !editor) return;
    // An editor that did not take the options would give back flags of another member.
    if (modulecore::WriteCalcPoints(*parts.pointFlags, *parts.pointLists, editor.Get()) != 1) return;
    editor_ = std::move(editor);
}

int IntPointsEditCall::Run()
{
    if (!editor_ || !definition_) return 0;
    platform::ComPtr<IQDsnIntPsEditService> service =
        CreateOwnObject<IQDsnIntPsEditService>(ModuleClass::IntPsEditService);
    if (!service) return 0;
    if (SendServiceState(service.Get())) RunEditor(service.Get());
    ReadModes(service.Get());
    SwitchTypesToPoints(definition_->Parts());
    return 1;
}

// A record without edit modes sends none and keeps none.
bool IntPointsEditCall::SendServiceState(IQDsnIntPsEditService* service) const
{
    if (FAILED(service->PutOwner(memberNumber_))) return false;
    const auto* modes = definition_->Parts().pointEditModes;
    if (!modes) return true;
    for (int n = 1; n <= kPointListCount; ++n)
        if (FAILED(service->PutMode(n, (*modes)[static_cast<std::size_t>(n - 1)] + 1))) return false;
    return true;
}

// A failed run leaves the points as they were loaded.
void IntPointsEditCall::RunEditor(IQDsnIntPsEditService* service)
{
    if (FAILED(editor_->Run(PointListOfKind(listKind_), kEditorRunMode, service))) return;
    const RecordParts& parts = definition_->Parts();
    modulecore::TryReadCalcPoints(editor_.Get(), *parts.pointFlags, *parts.pointLists);
}

void IntPointsEditCall::ReadModes(IQDsnIntPsEditService* service)
{
    auto* modes = definition_->Parts().pointEditModes;
    if (!modes) return;
    for (int n = 1; n <= kPointListCount; ++n) {
        LONG mode = 0;
        if (FAILED(service->GetMode(n, &mode))) continue;
        // The field is 16 bits wide, as in the stream.
        (*modes)[static_cast<std::size_t>(n - 1)] = static_cast<SHORT>(static_cast<long long>(mode) - 1);
    }
}

}  // namespace codefw
