// The member results object's detailed checks for a host that runs them without their dialog:
// the holder's input by the names of its fields, validated and run as the dialog's Calculate
// does, the full ratio of each check the run made, the host's causes of the checks it could not
// make, and the detailed mode of the report slots.
#include <string>

#include "common/modulecore/com_guard.h"
#include "common/modulecore/detailed_input.h"
#include "common/modulecore/report_key_slots.h"
#include "common/timberfw/co_eu5_memb_res.h"
#include "platform/com/bstr.h"

namespace timberfw {

HRESULT CoEu5MembRes::GetInputFields(HostDataStream* fields)
{
    return modulecore::Guarded([&] {
        const std::vector<EC5_DetailField> table = holder_.DetailChecks().InputFields();
        return modulecore::DescribeDetailFields<EC5_DetailInput>(table, fields);
    });
}

HRESULT CoEu5MembRes::ClearInput()
{
    return modulecore::Guarded([&] {
        holder_.ClearDetailInput();
        holder_.DetailChecks().ClearHostCauses();
        return S_OK;
    });
}

HRESULT CoEu5MembRes::PutInput(BSTR name, HostDataStream* values)
{
    return modulecore::Guarded([&] {
        const std::vector<EC5_DetailField> table = holder_.DetailChecks().InputFields();
        return modulecore::PutDetailField<EC5_DetailInput>(table, holder_.DetailInput(), platform::BstrToUtf8(name),
                                                           values);
    });
}

HRESULT CoEu5MembRes::ValidateInput(LONG* refusal, BSTR* fields, BSTR* text)
{
    return modulecore::Guarded([&] {
        const timbercommon::InputRefusal refused = holder_.DetailChecks().DetailRefusal(holder_.DetailInput());
        if (!refused.Refused()) return modulecore::GiveDetailRefusal(0, {}, {}, refusal, fields, text);
        return modulecore::GiveDetailRefusal(refused.code, refused.fields,
                                             holder_.Context().LoadResText(static_cast<UINT>(refused.code)), refusal,
                                             fields, text);
    });
}

HRESULT CoEu5MembRes::RunChecks(LONG* refusal, BSTR* text)
{
    return modulecore::Guarded([&] {
        EC5_DetailChecks& checks = holder_.DetailChecks();
        checks.SetInput(&holder_.DetailInput());
        const int message = checks.DetailChecks_Run();
        const std::string said = message != 0 ? holder_.Context().LoadResText(static_cast<UINT>(message)) : std::string();
        return modulecore::GiveDetailRefusal(message, {}, said, refusal, nullptr, text);
    });
}

HRESULT CoEu5MembRes::SetDetailedMode(LONG on)
{
    holder_.SetDetailedMode(on != 0);
    return S_OK;
}

HRESULT CoEu5MembRes::GetNotCheckable(BSTR part, LONG row, BSTR* reason)
{
    return modulecore::Guarded([&] {
        if (!reason) return E_POINTER;
        *reason = nullptr;
        const EC5_DetailChecks& checks = holder_.DetailChecks();
        const std::string name = platform::BstrToUtf8(part);
        return modulecore::GiveText(reason, checks.NotCheckableWords(checks.NotCheckableReason(name, row), name, row));
    });
}

HRESULT CoEu5MembRes::GetRatio(BSTR part, LONG row, double* ratio)
{
    return modulecore::Guarded([&] {
        return modulecore::GiveDetailRatio(holder_.DetailChecks().MadeRatio(platform::BstrToUtf8(part), row), ratio);
    });
}

HRESULT CoEu5MembRes::PutHostCause(BSTR part, LONG row, BSTR cause)
{
    return modulecore::Guarded([&] {
        if (!part || row < 0) return E_INVALIDARG;
        holder_.DetailChecks().PutHostCause(platform::BstrToUtf8(part), row, platform::BstrToUtf8(cause));
        return S_OK;
    });
}

}  // namespace timberfw
