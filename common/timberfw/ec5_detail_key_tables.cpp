#include "common/timberfw/ec5_detail_key_tables.h"

#include "common/timberfw/ec5_host_data.h"

namespace timberfw {

namespace {

struct DetailTitleKey {
    const char* key;
    UINT id;
};

constexpr DetailTitleKey kDetailTitleKeys[] = {
    {"Title", 21291}, {"Title_Norm", 21292}, {"Title_BarNo", 21293}, {"OK", 21069}, {"NotOK", 21226},
};

constexpr const char* kDetailMemberNumberKey = "BarNo";

// The host's bar number; empty when the host cannot give it.
std::string DetailMemberNumber(EC5_HostData* host)
{
    if (!host) return {};
    host->Clear();
    const LONG number = host->GetMemberNumber();
    return host->GetError() ? std::string() : std::to_string(number);
}

}  // namespace

int DetailTitleKeys(const DetailReportView& view, std::string& key)
{
    if (key == kDetailMemberNumberKey) {
        key = DetailMemberNumber(view.Host());
        return 1;
    }
    for (const DetailTitleKey& entry : kDetailTitleKeys) {
        if (key != entry.key) continue;
        key = view.Text(entry.id);
        return 1;
    }
    return 0;
}

int DetailCountKeys(const DetailReportView& view, const std::string& key)
{
    if (key != "OpeningsCount" || !view.Input()) return 0;
    return static_cast<int>(view.Input()->Openings.Positions.size());
}

std::optional<std::string> DetailTextKeyText(const DetailReportView& view, std::span<const DetailTextKey> table,
                                             std::string_view key)
{
    for (const DetailTextKey& entry : table)
        if (key == entry.key) return view.Text(entry.id) + entry.suffix;
    return std::nullopt;
}

}  // namespace timberfw
