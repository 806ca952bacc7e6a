// woodpol's detailed-check input by the names of its fields, for a host that runs the checks
// without their dialog: the fields of the four pages, the refusal of the input held, and each
// check's full ratio or why it could not be evaluated.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "common/modulecore/detailed_input.h"
#include "modules/woodpol/detail/pn_detail_number.h"
#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {
namespace {

using modulecore::PutDetailValue;
using PnField = modulecore::DetailInputField<DTR_Data>;
using Openings = timbercommon::DTR_Openings;

constexpr short kPnApexFirstType = 1;  // the first entry of the page's list of beam kinds
constexpr short kPnApexLastType = 3;

// The page stores the kind its list shows, the first one for a kind not chosen yet.
void PutApexOn(DTR_Data& input, std::span<const double>)
{
    input.Curves.Enabled = 1;
    if (input.Curves.Type == 0) input.Curves.Type = kPnApexFirstType;
}

constexpr PnField kPnFields[] = {
    {"compression", kDetailedSwitch, 0, 0, PutDetailValue<&DTR_Data::TransComp, &DTR_TransComp::Enabled>},
    {"compression.a", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::TransComp, &DTR_TransComp::Dista>},
    {"compression.l", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::TransComp, &DTR_TransComp::LengthL>},
    {"compression.l1", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::TransComp, &DTR_TransComp::LengthL1>},
    {"compression.F", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::TransComp, &DTR_TransComp::Load>},
    {"openings", kDetailedSwitch, 0, 0, PutDetailValue<&DTR_Data::Openings, &Openings::Enabled>},
    {"openings.positionMode", kDetailedCode, 0, 1, PutDetailValue<&DTR_Data::Openings, &Openings::PositionMode>},
    {"openings.positions", kDetailedList, 0, 0, PutDetailValue<&DTR_Data::Openings, &Openings::Positions>},
    {"openings.sizes", kDetailedList, 0, 0, PutDetailValue<&DTR_Data::Openings, &Openings::Sizes>},
    {"notch", kDetailedSwitch, 0, 0, PutDetailValue<&DTR_Data::Cuts, &DTR_Cuts::Enabled>},
    {"notch.cutType", kDetailedCode, 0, 1, PutDetailValue<&DTR_Data::Cuts, &DTR_Cuts::CutType>},
    {"notch.case", kDetailedCode, 0, 1, PutDetailValue<&DTR_Data::Cuts, &DTR_Cuts::Case>},
    {"notch.x", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Cuts, &DTR_Cuts::La>},
    {"notch.slopeLength", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Cuts, &DTR_Cuts::Lb>, "notch.case", 1},
    {"notch.he", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Cuts, &DTR_Cuts::He>},
    {"apex", kDetailedSwitch, 0, 0, PutApexOn},
    {"apex.type", kDetailedCode, kPnApexFirstType, kPnApexLastType, PutDetailValue<&DTR_Data::Curves, &DTR_Curves::Type>},
    {"apex.Mapd", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Curves, &DTR_Curves::Mapd>},
    {"apex.alpha", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Curves, &DTR_Curves::Alfa>},
    {"apex.rin", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Curves, &DTR_Curves::Rin>},
    {"apex.hap", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Curves, &DTR_Curves::Hap>},
    {"apex.t", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Curves, &DTR_Curves::T>},
    {"apex.volumeRatio", kDetailedNumber, 0, 0, PutDetailValue<&DTR_Data::Curves, &DTR_Curves::VolumeRatio>},
};

constexpr UINT kPnRefusalTextBase = 24607;  // code n is text 24607 + n
constexpr LONG kPnLastRefusal = 23;
constexpr LONG kPnApexRightAngleRefusal = 24;
constexpr UINT kPnApexRightAngleText = 24639;
constexpr UINT kPnBadInputText = 21419;

}  // namespace

UINT PnRefusalText(int code)
{
    if (code == kPnApexRightAngleRefusal) return kPnApexRightAngleText;
    return code >= 1 && code <= kPnLastRefusal ? kPnRefusalTextBase + static_cast<UINT>(code) : kPnBadInputText;
}

HRESULT PnDetailResults::DescribeInput(HostDataStream* fields) const
{
    return modulecore::DescribeDetailFields<DTR_Data>(kPnFields, fields);
}

HRESULT PnDetailResults::ClearInput()
{
    const double length = data_.Openings.MemberLength;
    data_ = DTR_Data{};
    data_.Openings.MemberLength = length;
    hostCauses_.Clear();
    return S_OK;
}

HRESULT PnDetailResults::PutInput(const std::string& name, HostDataStream* values)
{
    return modulecore::PutDetailField<DTR_Data>(kPnFields, data_, name, values);
}

LONG PnDetailResults::ValidateHeldInput(std::string& fields, std::string& text)
{
    const timbercommon::InputRefusal refused = Refusal(data_);
    if (!refused.Refused()) return 0;
    fields = refused.fields;
    text = results_.LoadText(static_cast<int>(PnRefusalText(refused.code)));
    return refused.code;
}

LONG PnDetailResults::RunHeldInput(std::string&)
{
    Calculate();
    return 0;
}

// The ratio the last run gave the switched-on check of part, no number where a divisor was not
// above zero or a host value could not be read; the apex zone's is the larger of its two lines'.
// None for a check off, or an opening the run has no result of.
std::optional<double> PnDetailResults::SwitchedOnRatio(const std::string& part, LONG row) const
{
    const PnDetailOutcome& r = outcome_;
    if (part == "compression" && data_.TransComp.Enabled) return r.TcRatio;
    if (part == "notch" && data_.Cuts.Enabled) return r.CutRatio;
    if (part == "apex" && data_.Curves.Enabled) {
        const bool both = std::isfinite(r.CurRatio1) && std::isfinite(r.CurRatio2);
        return both ? std::max(r.CurRatio1, r.CurRatio2) : kPnNoNumber;
    }
    if (part == "openings" && data_.Openings.Enabled && row >= 0 && static_cast<std::size_t>(row) < openings_.size())
        return openings_[static_cast<std::size_t>(row)].Ratio;
    return std::nullopt;
}

std::string PnDetailResults::NotCheckable(const std::string& part, LONG row)
{
    const std::optional<double> ratio = SwitchedOnRatio(part, row);
    if (!ratio || std::isfinite(*ratio)) return {};
    return hostCauses_.Joined(results_.LoadText(kPnDetailNoNumberText), part, row);
}

HRESULT PnDetailResults::PutHostCause(const std::string& part, LONG row, const std::string& cause)
{
    hostCauses_.Put(part, row, cause);
    return S_OK;
}

HRESULT PnDetailResults::Ratio(const std::string& part, LONG row, double* ratio) const
{
    return modulecore::GiveDetailRatio(SwitchedOnRatio(part, row), ratio);
}

}  // namespace woodpol
