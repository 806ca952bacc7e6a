/*
 * Names the archived fields of each host record and their order, one list serving both storing and
 * loading. A record inside another goes through its own overload here, so CALC_Param writes its
 * profile, forces and material in place. Moving, adding or dropping a field changes the byte
 * layout, and archives stored before would be read into the wrong fields.
 */
#include "host/libs/fwc/dsnc/record_fields.h"

#include "hostapi/fwc/calc_records.h"
#include "platform/text/archive_exchange.h"

void Exchange(CArchive& archive, PROF_ProfData& p)
{
    ExchangeEach(archive, p.SectionName, p.ShapeCode, p.Depth, p.WebDepth, p.Width, p.Width2, p.WebThickness,
                 p.FlangeThickness, p.FlangeThickness2, p.Radius, p.Radius2, p.FibreY1, p.FibreY2, p.FibreZ1,
                 p.FibreZ2, p.It, p.Iy, p.Iz, p.Area, p.WplY, p.WplZ, p.UnitWeight);
}

void Exchange(CArchive& archive, EFF_EffData& f)
{
    ExchangeEach(archive, f.PointFx, f.PointFy, f.PointFz, f.PointMx, f.PointMy, f.PointMz, f.MyStart, f.MyQuarter1,
                 f.MySpan, f.MyQuarter3, f.MyEnd, f.MzStart, f.MzSpan, f.MzEnd);
}

void Exchange(CArchive& archive, MAT_MatData& m)
{
    ExchangeEach(archive, m.Name, m.MaterialKind, m.E, m.G, m.Fy, m.Nu);
}

void Exchange(CArchive& archive, SERV_Data& s)
{
    ExchangeEach(archive, s.DeflectionLimitY, s.DeflectionLimitZ, s.DeflectionY, s.DeflectionZ);
}

void Exchange(CArchive& archive, DSNC_BipRange& range) { ExchangeEach(archive, range.From, range.To); }

void Exchange(CArchive& archive, DSNC_StateClientData& data)
{
    // An empty record still takes 12 bytes: one 32-bit count for each of the three lists.
    ExchangeEach(archive, data.Ints, data.Pairs, data.Texts);
}

void Exchange(CArchive& archive, CALC_Param& param)
{
    ExchangeEach(archive, param.HostValue, param.Profile, param.Forces, param.Material);
}

void Exchange(CArchive& archive, CALC_ResultsState& s)
{
    ExchangeEach(archive, s.VerifKind, s.HostIntA, s.StopOnLimitWord, s.ResultKind, s.CalcStatus, s.HostShortA,
                 s.Flags, s.Unsupported, s.HostIntsB, s.HostIntsC, s.HostIntsD, s.HostDoubleA, s.HostIntE);
    // Continues the sequence of the call above; the two must keep their order.
    ExchangeEach(archive, s.ResultCode, s.HostShortB, s.HostShortC, s.HostShortD, s.HostIntF, s.LimitValue,
                 s.HostDoubleB, s.HostDoubleC, s.PointPosition, s.HostIntG, s.Ranges, s.HostIntsH, s.HostPairs,
                 s.ClientData);
}

void Exchange(CArchive& archive, CALC_ServData& data)
{
    ExchangeEach(archive, data.HostWords, data.Service);
}

void Exchange(CArchive& archive, CALC_Servicibility& data)
{
    // The cast selects the CALC_ServData overload, which puts the base's fields first. Without it
    // the argument would match this overload again and recurse without end.
    ExchangeEach(archive, static_cast<CALC_ServData&>(data), data.IntsA, data.Text, data.IntsB, data.IntsC);
}
