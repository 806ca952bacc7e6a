#include "host/objects/points_editor.h"

#include <cstddef>

#include "host/objects/one_based.h"
#include "host/objects/serve_value.h"

namespace host {

PointsEditor::List* PointsEditor::Find(LONG list)
{
    return OneBased(lists_, list);
}

LONG* PointsEditor::FindOption(LONG list, LONG option)
{
    List* found = Find(list);
    return found ? OneBased(found->options, option) : nullptr;
}

HRESULT PointsEditor::ClearPoints(LONG list)
{
    return log_.Serve(SlotClearPoints, [&] {
        List* found = Find(list);
        if (!found) return E_INVALIDARG;
        found->entries.clear();
        return S_OK;
    }, list);
}

HRESULT PointsEditor::GetPointCount(LONG list, LONG* count)
{
    return log_.Serve(SlotGetPointCount, [&] {
        if (!count) return E_POINTER;
        List* found = Find(list);
        if (!found) return E_INVALIDARG;
        *count = found->entries.empty() ? 0 : static_cast<LONG>(found->entries.size() - 1);
        return S_OK;
    }, list);
}

HRESULT PointsEditor::PutEnabled(LONG list, LONG enabled)
{
    return log_.Serve(SlotPutEnabled, [&] {
        List* found = Find(list);
        if (!found) return E_INVALIDARG;
        found->enabled = enabled;
        return S_OK;
    }, list, enabled);
}

HRESULT PointsEditor::GetEnabled(LONG list, LONG* enabled)
{
    return ServeFound(log_, SlotGetEnabled, enabled, Find(list), [](const List& found) { return found.enabled; }, list);
}

HRESULT PointsEditor::PutPoint(LONG list, LONG index, double position, double value)
{
    return log_.Serve(SlotPutPoint, [&] {
        List* found = Find(list);
        if (!found || index < 1 || static_cast<std::size_t>(index) > found->entries.size() + 1) return E_INVALIDARG;
        const Entry entry{position, value};
        if (static_cast<std::size_t>(index) == found->entries.size() + 1)
            found->entries.push_back(entry);
        else
            found->entries[static_cast<std::size_t>(index - 1)] = entry;
        return S_OK;
    }, list, index, position, value);
}

HRESULT PointsEditor::GetPoint(LONG list, LONG index, double* position, double* value)
{
    return log_.Serve(SlotGetPoint, [&] {
        if (!position || !value) return E_POINTER;
        List* found = Find(list);
        const Entry* entry = found ? OneBased(found->entries, index) : nullptr;
        if (!entry) return E_INVALIDARG;
        *position = entry->position;
        *value = entry->value;
        return S_OK;
    }, list, index);
}

HRESULT PointsEditor::PutOption(LONG list, LONG option, LONG flag)
{
    return StoreField(log_, SlotPutOption, FindOption(list, option), flag, list, option, flag);
}

HRESULT PointsEditor::GetOption(LONG list, LONG option, LONG* flag)
{
    return ServeField(log_, SlotGetOption, flag, FindOption(list, option), list, option);
}

HRESULT PointsEditor::Run(LONG list, LONG mode, IQDsnIntPsEditService* service)
{
    return log_.Serve(SlotRun, [&] {
        if (!tool_) return E_NOTIMPL;
        // A copy, so that a tool that sets another tool while it runs stays alive to its end.
        const Tool tool = tool_;
        return tool(list, mode, service, *this);
    }, list, mode);
}

}  // namespace host
