#include "common/codefw/points_host.h"

#include <limits>

#include "common/codefw/memb_def_kept_read.h"

namespace codefw {

namespace {

constexpr int kPointOptionCount = 3;

void PutList(HostPointsEditor* editor, const MembDefRecord& record, int n)
{
    if (FAILED(editor->PutEnabled(n, record.pointFlags & PointEnabledBit(n)))) return;
    const PointList& list = record.points[n - 1];
    for (std::size_t j = 0; j < list.size(); ++j)
        if (FAILED(editor->PutPoint(n, static_cast<LONG>(j + 1), list[j].position, list[j].value))) return;
}

bool GetOptions(HostPointsEditor* editor, LONG& pointFlags)
{
    for (int k = 1; k <= kPointOptionCount; ++k)
        for (int n = 1; n <= kPointListCount; ++n) {
            LONG flag = 0;
            if (FAILED(editor->GetOption(n, k, &flag))) return false;
            if (flag != 0) pointFlags |= PointOptionBit(n, k);
        }
    return true;
}

// Entries 1..count, then the value after the last point from entry count + 1.
void GetEntries(HostPointsEditor* editor, int n, LONG count, PointList& list)
{
    for (LONG j = 0; j < count; ++j) {
        PointPair pair;
        if (SUCCEEDED(editor->GetPoint(n, j + 1, &pair.position, &pair.value)) && pair.position > 0.0)
            list.push_back(pair);
    }
    // A count at the top of the range has no entry after it.
    PointPair end;
    if (!list.empty() && count < std::numeric_limits<LONG>::max() &&
        SUCCEEDED(editor->GetPoint(n, count + 1, &end.position, &end.value)))
        list.push_back({-1.0, end.value});
}

void GetList(HostPointsEditor* editor, int n, MembDefRecord& record)
{
    PointList& list = record.points[n - 1];
    list.clear();
    LONG count = 0;
    if (FAILED(editor->GetPointCount(n, &count)) || count <= 0) return;
    LONG enabled = 1;
    if (FAILED(editor->GetEnabled(n, &enabled))) return;
    if (enabled != 0) record.pointFlags |= PointEnabledBit(n);
    GetEntries(editor, n, count, list);
}

}  // namespace

int WriteCalcPointOptions(const MembDefRecord& record, HostPointsEditor* editor)
{
    if (!editor) return 0;
    for (int n = 1; n <= kPointListCount; ++n)
        if (FAILED(editor->ClearPoints(n))) return 0;
    // The masked bit goes as it is (0x20, not 1).
    for (int k = 1; k <= kPointOptionCount; ++k)
        for (int n = 1; n <= kPointListCount; ++n)
            if (FAILED(editor->PutOption(n, k, record.pointFlags & PointOptionBit(n, k)))) return 0;
    return 1;
}

void WriteCalcPointLists(const MembDefRecord& record, HostPointsEditor* editor)
{
    if (!editor) return;
    for (int n = 1; n <= kPointListCount; ++n) PutList(editor, record, n);
}

int WriteCalcPoints(const MembDefRecord& record, HostPointsEditor* editor)
{
    if (WriteCalcPointOptions(record, editor) != 1) return 0;
    WriteCalcPointLists(record, editor);
    return 1;
}

int ReadCalcPoints(HostPointsEditor* editor, MembDefRecord& record)
{
    if (!editor) return 0;
    record.pointFlags = 0;
    if (!GetOptions(editor, record.pointFlags)) return 0;
    for (int n = 1; n <= kPointListCount; ++n) GetList(editor, n, record);
    return 1;
}

int TryReadCalcPoints(HostPointsEditor* editor, MembDefRecord& record)
{
    return ReadKept(record, [editor](MembDefRecord& copy) { return ReadCalcPoints(editor, copy); });
}

}  // namespace codefw
