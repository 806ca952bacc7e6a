// The archived field lists of framework C's host records, in the order Serialize writes them.
// Records that hold another record archive its fields in place.
#pragma once

class CArchive;
class CALC_Param;
class CALC_ResultsState;
class CALC_ServData;
class CALC_Servicibility;
class DSNC_BipRange;
class DSNC_StateClientData;
struct EFF_EffData;
struct MAT_MatData;
struct PROF_ProfData;
struct SERV_Data;

void Exchange(CArchive& archive, PROF_ProfData& profile);
void Exchange(CArchive& archive, EFF_EffData& forces);
void Exchange(CArchive& archive, MAT_MatData& material);
void Exchange(CArchive& archive, SERV_Data& service);
void Exchange(CArchive& archive, DSNC_BipRange& range);
void Exchange(CArchive& archive, DSNC_StateClientData& data);
void Exchange(CArchive& archive, CALC_Param& param);
void Exchange(CArchive& archive, CALC_ResultsState& state);
void Exchange(CArchive& archive, CALC_ServData& data);
void Exchange(CArchive& archive, CALC_Servicibility& data);
