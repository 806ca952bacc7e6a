// The verdict of woodpol's detailed checks as their report tells it: a check whose ratio is no
// number was not made, and neither passes nor fails.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/codefw/not_checkable.h"
#include "common/modulecore/safe_format.h"
#include "common/timbercommon/detail_conditions.h"
#include "modules/woodpol/detail/pn_detail_ids.h"
#include "modules/woodpol/detail/pn_detail_results.h"

namespace woodpol {
namespace {

constexpr double kPnNoOpeningResult = std::numeric_limits<double>::quiet_NaN();

struct PnPartName {
    PnDetailPart part;
    const char* name;
};

// In the report's order.
constexpr PnPartName kPnParts[] = {
    {PnDetailPart::kApex, "apex"},
    {PnDetailPart::kCompression, "compression"},
    {PnDetailPart::kOpenings, "openings"},
    {PnDetailPart::kNotch, "notch"},
};

// Switched on: one ratio per stored position, no number where the run left it no result;
// switched off, the results the last run left of the stored positions.
std::vector<double> OpeningRatios(const PnDetailResults& d)
{
    const std::vector<timbercommon::DTR_OpeningResult>& results = d.OpeningResults();
    const std::size_t positions = d.Data().Openings.Positions.size();
    const std::size_t count = d.Data().Openings.Enabled ? positions : std::min(positions, results.size());
    std::vector<double> ratios;
    for (std::size_t i = 0; i < count; ++i) ratios.push_back(i < results.size() ? results[i].Ratio : kPnNoOpeningResult);
    return ratios;
}

}  // namespace

std::vector<double> PnCalculatedRatios(const PnDetailResults& d, PnDetailPart part)
{
    const PnDetailOutcome& r = d.Outcome();
    switch (part) {
    case PnDetailPart::kCompression: return {r.TcRatio};
    case PnDetailPart::kNotch: return {r.CutRatio};
    case PnDetailPart::kApex: return {r.CurRatio1, r.CurRatio2};
    case PnDetailPart::kOpenings: return OpeningRatios(d);
    }
    return {};
}

std::vector<PnPartRatios> PnCalculatedParts(const PnDetailResults& d)
{
    std::vector<PnPartRatios> parts;
    for (const PnPartName& part : kPnParts) parts.push_back({part.name, PnCalculatedRatios(d, part.part)});
    return parts;
}

const char* PnDetailCondition(const std::vector<double>& ratios)
{
    const auto notMade = [](double ratio) { return !std::isfinite(ratio); };
    const bool fails = std::ranges::any_of(ratios, [&](double ratio) { return !notMade(ratio) && ratio > 1.0; });
    return timbercommon::DetailVerdictAnswer(fails, std::ranges::any_of(ratios, notMade));
}

namespace {

const char* VerdictOf(const std::vector<PnPartRatios>& parts)
{
    std::vector<double> all;
    for (const PnPartRatios& part : parts) all.insert(all.end(), part.ratios.begin(), part.ratios.end());
    return PnDetailCondition(all);
}

}  // namespace

const char* PnDetailVerdict(const PnDetailResults& d) { return VerdictOf(PnCalculatedParts(d)); }

std::string PnNotCheckableLine(PnDetailResults& d, const char* part, LONG row)
{
    std::string reason = d.NotCheckable(part, row);
    if (reason.empty()) reason = d.Results().LoadText(kPnDetailNoNumberText);
    return modulecore::SafeFormat(d.Results().LoadText(codefw::kNotCheckableLine), {reason});
}

std::string PnDetailNotCheckableLine(PnDetailResults& d)
{
    const std::vector<PnPartRatios> parts = PnCalculatedParts(d);
    if (std::string_view(VerdictOf(parts)) != timbercommon::kDetailIsNotCheckable) return {};
    for (const PnPartRatios& part : parts) {
        for (std::size_t row = 0; row < part.ratios.size(); ++row) {
            if (std::isfinite(part.ratios[row])) continue;
            // The apex zone's lines are one part, whose reason is the part's.
            const bool openings = std::string_view(part.name) == "openings";
            return PnNotCheckableLine(d, part.name, openings ? static_cast<LONG>(row) : 0);
        }
    }
    return {};
}

}  // namespace woodpol
