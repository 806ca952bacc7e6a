#include "host/libs/fwc/dsnc/record_fields.h"

#include "hostapi/fwc/calc_records.h"
#include "platform/text/archive_exchange.h"

void Exchange(CArchive& archive, PROF_ProfData& profile)
{
    Exchange(archive, profile.SectionName);
    Exchange(archive, profile.ShapeCode);
    for (double* value : {&profile.Depth, &profile.WebDepth, &profile.Width, &profile.Width2,
                          &profile.WebThickness, &profile.FlangeThickness, &profile.FlangeThickness2,
                          &profile.Radius, &profile.Radius2, &profile.FibreY1, &profile.FibreY2,
                          &profile.FibreZ1, &profile.FibreZ2, &profile.It, &profile.Iy, &profile.Iz,
                          &profile.Area, &profile.WplY, &profile.WplZ, &profile.UnitWeight})
        Exchange(archive, *value);
}

void Exchange(CArchive& archive, EFF_EffData& forces)
{
    for (double* value : {&forces.PointFx, &forces.PointFy, &forces.PointFz, &forces.PointMx,
                          &forces.PointMy, &forces.PointMz, &forces.MyStart, &forces.MyQuarter1,
                          &forces.MySpan, &forces.MyQuarter3, &forces.MyEnd, &forces.MzStart,
                          &forces.MzSpan, &forces.MzEnd})
        Exchange(archive, *value);
}

void Exchange(CArchive& archive, MAT_MatData& material)
{
    Exchange(archive, material.Name);
    Exchange(archive, material.MaterialKind);
    for (double* value : {&material.E, &material.G, &material.Fy, &material.Nu}) Exchange(archive, *value);
}

void Exchange(CArchive& archive, SERV_Data& service)
{
    for (double* value : {&service.DeflectionLimitY, &service.DeflectionLimitZ, &service.DeflectionY,
                          &service.DeflectionZ})
        Exchange(archive, *value);
}

void Exchange(CArchive& archive, DSNC_BipRange& range)
{
    Exchange(archive, range.From);
    Exchange(archive, range.To);
}

void Exchange(CArchive& archive, DSNC_StateClientData& data)
{
    Exchange(archive, data.Ints);
    Exchange(archive, data.Pairs);
    Exchange(archive, data.Texts);
}

void Exchange(CArchive& archive, CALC_Param& param)
{
    Exchange(archive, param.HostValue);
    Exchange(archive, param.Profile);
    Exchange(archive, param.Forces);
    Exchange(archive, param.Material);
}

void Exchange(CArchive& archive, CALC_ResultsState& state)
{
    Exchange(archive, state.VerifKind);
    Exchange(archive, state.HostIntA);
    Exchange(archive, state.StopOnLimitWord);
    Exchange(archive, state.ResultKind);
    Exchange(archive, state.CalcStatus);
    Exchange(archive, state.HostShortA);
    Exchange(archive, state.Flags);
    Exchange(archive, state.Unsupported);
    Exchange(archive, state.HostIntsB);
    Exchange(archive, state.HostIntsC);
    Exchange(archive, state.HostIntsD);
    Exchange(archive, state.HostDoubleA);
    Exchange(archive, state.HostIntE);
    Exchange(archive, state.ResultCode);
    Exchange(archive, state.HostShortB);
    Exchange(archive, state.HostShortC);
    Exchange(archive, state.HostShortD);
    Exchange(archive, state.HostIntF);
    Exchange(archive, state.LimitValue);
    Exchange(archive, state.HostDoubleB);
    Exchange(archive, state.HostDoubleC);
    Exchange(archive, state.PointPosition);
    Exchange(archive, state.HostIntG);
    Exchange(archive, state.Ranges);
    Exchange(archive, state.HostIntsH);
    Exchange(archive, state.HostPairs);
    Exchange(archive, state.ClientData);
}

void Exchange(CArchive& archive, CALC_ServData& data)
{
    Exchange(archive, data.HostWords);
    Exchange(archive, data.Service);
}

void Exchange(CArchive& archive, CALC_Servicibility& data)
{
    Exchange(archive, static_cast<CALC_ServData&>(data));
    Exchange(archive, data.IntsA);
    Exchange(archive, data.Text);
    Exchange(archive, data.IntsB);
    Exchange(archive, data.IntsC);
}
