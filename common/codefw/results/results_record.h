// A module's results record as the framework sees it: status, the four values the host asks
// for, the stream, the reset of its fields and of its texts. The module wraps its own struct in a class
// derived from this one; only the module's code sees the struct.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "hostapi/host_data_stream.h"
#include "platform/com/types.h"

namespace codefw {

class CodeCheck;

class ResultsRecord {
public:
    virtual ~ResultsRecord() = default;

    // Copies a record of the same kind; false, with nothing copied, for another kind.
    virtual bool CopyFrom(const ResultsRecord& other) = 0;
    // The fields to their defaults; the text block stays.
    virtual void ResetFields() = 0;
    // 1 done; a failed read leaves the record as it was.
    virtual int Read(HostDataStream* stream) = 0;
    virtual int Write(HostDataStream* stream) const = 0;
    virtual LONG Status() const = 0;
    // Why a point was not checkable (a language string of not_checkable.h); 0 when it was checked
    // or the record keeps no reason.
    virtual LONG NotCheckableReason() const { return 0; }
    // 0 slenderness y, 1 slenderness z, 2 governing ratio, 3 limit ratio.
    virtual double Value(int which) const = 0;
    // The texts and the values that travel with them (what ResetFields keeps) to their defaults.
    virtual void ClearTexts() = 0;
    // The deflections of the four deflection checks, in check order; none: the record holds none.
    virtual std::optional<std::array<double, 4>> Deflections() const { return std::nullopt; }
    // The text of deflection check 0..3; empty when the record holds none.
    virtual std::string DeflectionText(int) const { return {}; }
    // What the check that wrote the record found beside its fields, which no stream carries (a
    // record read from a stream has none of it); nothing by default.
    virtual void TakeBeside(const CodeCheck&) {}
};

}  // namespace codefw
