// Serialize of framework C's host records: each stores its fields, or loads them into a copy
// that it keeps only when the whole read succeeded.
#include "hostapi/fwc/calc_records.h"

#include "host/libs/fwc/dsnc/record_fields.h"
#include "platform/text/archive_exchange.h"

namespace {

template <class Record>
void SerializeFields(CArchive& archive, Record& record)
{
    SerializeRecord(archive, record, [](CArchive& a, Record& r) { Exchange(a, r); });
}

}  // namespace

void CALC_Param::Serialize(CArchive& archive) { SerializeFields(archive, *this); }
void DSNC_BipRange::Serialize(CArchive& archive) { SerializeFields(archive, *this); }
void DSNC_StateClientData::Serialize(CArchive& archive) { SerializeFields(archive, *this); }
void CALC_ResultsState::Serialize(CArchive& archive) { SerializeFields(archive, *this); }
void CALC_ServData::Serialize(CArchive& archive) { SerializeFields(archive, *this); }
void CALC_Servicibility::Serialize(CArchive& archive) { SerializeFields(archive, *this); }
