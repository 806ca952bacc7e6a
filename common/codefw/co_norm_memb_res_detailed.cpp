// The member results object's detailed checks for a host that runs them without their dialog,
// answered by the module's detailed checks; E_NOTIMPL for a module without them.
#include <string>

#include "common/codefw/co_norm_memb_res.h"
#include "common/codefw/results/detailed_report.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/detailed_input.h"
#include "common/modulecore/report_key_slots.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

template <class Body>
HRESULT WithDetailed(MemberResults& results, Body&& body)
{
    return modulecore::Guarded([&]() -> HRESULT {
        DetailedReport* detailed = results.Detailed();
        return detailed ? body(*detailed) : E_NOTIMPL;
    });
}

}  // namespace

HRESULT CoNormMembRes::GetInputFields(HostDataStream* fields)
{
    return WithDetailed(*results_, [&](DetailedReport& detailed) { return detailed.DescribeInput(fields); });
}

HRESULT CoNormMembRes::ClearInput()
{
    return WithDetailed(*results_, [](DetailedReport& detailed) { return detailed.ClearInput(); });
}

HRESULT CoNormMembRes::PutInput(BSTR name, HostDataStream* values)
{
    return WithDetailed(*results_,
                        [&](DetailedReport& detailed) { return detailed.PutInput(platform::BstrToUtf8(name), values); });
}

HRESULT CoNormMembRes::ValidateInput(LONG* refusal, BSTR* fields, BSTR* text)
{
    return WithDetailed(*results_, [&](DetailedReport& detailed) {
        std::string named, said;
        const LONG code = detailed.ValidateHeldInput(named, said);
        return modulecore::GiveDetailRefusal(code, named, said, refusal, fields, text);
    });
}

HRESULT CoNormMembRes::RunChecks(LONG* refusal, BSTR* text)
{
    return WithDetailed(*results_, [&](DetailedReport& detailed) {
        std::string said;
        const LONG code = detailed.RunHeldInput(said);
        return modulecore::GiveDetailRefusal(code, {}, said, refusal, nullptr, text);
    });
}

HRESULT CoNormMembRes::SetDetailedMode(LONG on)
{
    return WithDetailed(*results_, [&](DetailedReport&) {
        results_->SetDetailedMode(on != 0);
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetNotCheckable(BSTR part, LONG row, BSTR* reason)
{
    return WithDetailed(*results_, [&](DetailedReport& detailed) {
        if (!reason) return E_POINTER;
        *reason = nullptr;
        return modulecore::GiveText(reason, detailed.NotCheckable(platform::BstrToUtf8(part), row));
    });
}

HRESULT CoNormMembRes::GetRatio(BSTR part, LONG row, double* ratio)
{
    return WithDetailed(*results_, [&](DetailedReport& detailed) {
        if (!ratio) return E_POINTER;
        *ratio = 0.0;
        return detailed.Ratio(platform::BstrToUtf8(part), row, ratio);
    });
}

HRESULT CoNormMembRes::PutHostCause(BSTR part, LONG row, BSTR cause)
{
    return WithDetailed(*results_, [&](DetailedReport& detailed) {
        if (!part || row < 0) return E_INVALIDARG;
        return detailed.PutHostCause(platform::BstrToUtf8(part), row, platform::BstrToUtf8(cause));
    });
}

}  // namespace codefw
