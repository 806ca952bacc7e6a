#include "common/timberfw/ec5_record_codes.h"

#include <cmath>

namespace timberfw {
namespace {

constexpr unsigned kStopMask = (1u << kStopCodeBits) - 1u;

void Store(EC5_CalcRecord& record, unsigned codes) { record.Codes = static_cast<double>(codes); }

}  // namespace

std::optional<unsigned> RecordCodes(const EC5_CalcRecord& record)
{
    const double held = record.Codes;
    if (!(held >= 0.0 && held <= 4294967295.0) || std::floor(held) != held) return std::nullopt;
    return static_cast<unsigned>(held);
}

unsigned StopCode(const EC5_CalcRecord& record) { return RecordCodes(record).value_or(0) & kStopMask; }

void SetStopCode(EC5_CalcRecord& record, unsigned code)
{
    Store(record, (RecordCodes(record).value_or(0) & ~kStopMask) | (code & kStopMask));
}

std::optional<unsigned> DeflectionCode(const EC5_CalcRecord& record)
{
    const std::optional<unsigned> codes = RecordCodes(record);
    if (!codes) return std::nullopt;
    return *codes >> kStopCodeBits;
}

void SetDeflectionCode(EC5_CalcRecord& record, unsigned bits)
{
    Store(record, (StopCode(record)) | (bits << kStopCodeBits));
}

}  // namespace timberfw
