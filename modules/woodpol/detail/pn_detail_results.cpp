#include "modules/woodpol/detail/pn_detail_results.h"

#include <cmath>
#include <limits>

#include "common/modulecore/physical_range.h"
#include "modules/woodpol/detail/pn_detail_number.h"
#include "modules/woodpol/host/pn_section_values.h"
#include "modules/woodpol/results/pn_results.h"

namespace woodpol {

PnDetailResults::PnDetailResults(codefw::RTF_Results& results) : results_(results) {}

std::unique_ptr<codefw::DetailedReport> CreatePnDetailReport(codefw::RTF_Results& results)
{
    return std::make_unique<PnDetailResults>(results);
}

// The checks are independent: none reads another's results.
void PnDetailResults::Calculate()
{
    outcome_ = PnDetailOutcome{};
    openings_.clear();
    hostCauses_.Clear();
    if (data_.TransComp.Enabled) CheckCompressionPerpendicular();
    if (data_.Openings.Enabled) CheckOpenings();
    if (data_.Cuts.Enabled) CheckNotches();
    if (data_.Curves.Enabled) CheckCurvedMember();
}

const CODE_Result& PnDetailResults::Record() const { return PnRecordOf(results_); }

// A section value beyond any member's is no number: no check is made over it.
double PnDetailResults::SectionValue(int id, int endFlag) { return Physical(results_.GetSectionValue(id, endFlag, 0)); }

double PnDetailResults::TaperedSectionValue(double x, int id) { return Physical(GetTaperedSectionValue(results_, x, id)); }

double PnDetailResults::Physical(double value) { return modulecore::IsPhysicalMagnitude(value) ? value : kPnNoNumber; }

double PnDetailResults::ShearAt(double x) { return std::fabs(service_.Query(results_, x)); }

bool PnDetailResults::HostFailed() const { return results_.GetError() != 0; }

const timbercommon::DTR_OpeningResult* PnDetailResults::CurrentOpening() const
{
    if (openingIndex_ < 0 || static_cast<std::size_t>(openingIndex_) >= openings_.size()) return nullptr;
    return &openings_[static_cast<std::size_t>(openingIndex_)];
}

double PnDetailResults::CurrentOpeningPosition() const
{
    const timbercommon::DTR_Openings& in = data_.Openings;
    if (openingIndex_ < 0 || static_cast<std::size_t>(openingIndex_) >= in.Positions.size()) return 0.0;
    const double position = in.Positions[static_cast<std::size_t>(openingIndex_)];
    return in.PositionsInMetres() ? position : position * in.MemberLength;
}

std::string PnDetailResults::Number(int kind, double value)
{
    if (!std::isfinite(value)) return {};
    return results_.FormatValueWithUnit(kind, value);
}

std::string PnDetailResults::Quantity(int kind, double value)
{
    const std::string number = Number(kind, value);
    if (number.empty()) return {};
    return number + ' ' + results_.UnitName(kind);
}

}  // namespace woodpol
