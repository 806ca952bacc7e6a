/*
 * Moves the flag word and the point lists between a record and the host's editor, one group of
 * functions for each direction. Writing clears every list and sends the options before any point
 * goes out. Reading takes the options first because that step zeroes the flag word; the list step
 * then only adds enabled bits to it. The editor counts lists, options and points from 1, while the
 * containers here are indexed from 0. A failure among the options ends the transfer with 0,
 * whereas a failure inside a list costs only entries of that list.
 */
#include "common/modulecore/points_editor_exchange.h"

#include <limits>
#include <utility>

namespace modulecore {
namespace {

void PutList(HostPointsEditor* editor, LONG flags, const PointList& list, int n)
{
    // A refused enabled flag skips this list's points, and the caller's loop goes on with the next
    // list.
    if (FAILED(editor->PutEnabled(n, flags & PointEnabledBit(n)))) return;
    for (std::size_t j = 0; j < list.size(); ++j)
        if (FAILED(editor->PutPoint(n, static_cast<LONG>(j + 1), list[j].position, list[j].value))) return;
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
    // With count 3 the closing value comes from entry 4; when none of entries 1 to 3 was kept,
    // there is no closing pair either.
    if (!list.empty() && count < std::numeric_limits<LONG>::max() &&
        SUCCEEDED(editor->GetPoint(n, count + 1, &end.position, &end.value)))
        list.push_back({-1.0, end.value});
}

void GetList(HostPointsEditor* editor, int n, LONG& flags, PointList& list)
{
    list.clear();
    LONG count = 0;
    // An empty list returns before its enabled flag is read, so its bit stays unset even if the
    // editor has it on.
    if (FAILED(editor->GetPointCount(n, &count)) || count <= 0) return;
    LONG enabled = 1;
    if (FAILED(editor->GetEnabled(n, &enabled))) return;
    if (enabled != 0) flags |= PointEnabledBit(n);
    GetEntries(editor, n, count, list);
}

}  // namespace

int WriteCalcPointOptions(LONG flags, HostPointsEditor* editor)
{
    if (!editor) return 0;
    for (int n = 1; n <= kPointListCount; ++n)
        if (FAILED(editor->ClearPoints(n))) return 0;
    // The masked bit goes as it is (0x20, not 1).
    for (int k = 1; k <= kPointOptionCount; ++k)
        for (int n = 1; n <= kPointListCount; ++n)
            if (FAILED(editor->PutOption(n, k, flags & PointOptionBit(n, k)))) return 0;
    return 1;
}

void WriteCalcPointLists(LONG flags, const PointLists& lists, HostPointsEditor* editor)
{
    if (!editor) return;
    for (int n = 1; n <= kPointListCount; ++n) PutList(editor, flags, lists[n - 1], n);
}

int WriteCalcPoints(LONG flags, const PointLists& lists, HostPointsEditor* editor)
{
    if (WriteCalcPointOptions(flags, editor) != 1) return 0;
    WriteCalcPointLists(flags, lists, editor);
    return 1;
}

int ReadCalcPointOptions(HostPointsEditor* editor, LONG& flags)
{
    if (!editor) return 0;
    flags = 0;
    for (int k = 1; k <= kPointOptionCount; ++k)
        for (int n = 1; n <= kPointListCount; ++n) {
            LONG flag = 0;
            if (FAILED(editor->GetOption(n, k, &flag))) return 0;
            if (flag != 0) flags |= PointOptionBit(n, k);
        }
    return 1;
}

void ReadCalcPointLists(HostPointsEditor* editor, LONG& flags, PointLists& lists)
{
    if (!editor) return;
    for (int n = 1; n <= kPointListCount; ++n) GetList(editor, n, flags, lists[n - 1]);
}

int ReadCalcPoints(HostPointsEditor* editor, LONG& flags, PointLists& lists)
{
    if (!editor) return 0;
    if (!ReadCalcPointOptions(editor, flags)) return 0;
    ReadCalcPointLists(editor, flags, lists);
    return 1;
}

int TryReadCalcPoints(HostPointsEditor* editor, LONG& flags, PointLists& lists)
{
    // Copies are needed because ReadCalcPoints zeroes the flag word before the first read that can
    // fail.
    LONG readFlags = flags;
    PointLists readLists = lists;
    if (ReadCalcPoints(editor, readFlags, readLists) != 1) return 0;
    flags = readFlags;
    lists = std::move(readLists);
    return 1;
}

}  // namespace modulecore
