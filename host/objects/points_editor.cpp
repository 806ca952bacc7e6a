#include "host/objects/points_editor.h"

#include <cstddef>

namespace host {

PointsEditor::List* PointsEditor::Find(LONG list)
{
    if (list < 1 || list > kListCount) return nullptr;
    return &lists_[static_cast<std::size_t>(list - 1)];
}

LONG* PointsEditor::FindOption(LONG list, LONG option)
{
    List* found = Find(list);
    if (!found || option < 1 || option > kOptionCount) return nullptr;
    return &found->options[static_cast<std::size_t>(option - 1)];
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
    return log_.Serve(SlotGetEnabled, [&] {
        if (!enabled) return E_POINTER;
        List* found = Find(list);
        if (!found) return E_INVALIDARG;
        *enabled = found->enabled;
        return S_OK;
    }, list);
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
        if (!found || index < 1 || static_cast<std::size_t>(index) > found->entries.size()) return E_INVALIDARG;
        const Entry& entry = found->entries[static_cast<std::size_t>(index - 1)];
        *position = entry.position;
        *value = entry.value;
        return S_OK;
    }, list, index);
}

HRESULT PointsEditor::PutOption(LONG list, LONG option, LONG flag)
{
    return log_.Serve(SlotPutOption, [&] {
        LONG* found = FindOption(list, option);
        if (!found) return E_INVALIDARG;
        *found = flag;
        return S_OK;
    }, list, option, flag);
}

HRESULT PointsEditor::GetOption(LONG list, LONG option, LONG* flag)
{
    return log_.Serve(SlotGetOption, [&] {
        if (!flag) return E_POINTER;
        LONG* found = FindOption(list, option);
        if (!found) return E_INVALIDARG;
        *flag = *found;
        return S_OK;
    }, list, option);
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
