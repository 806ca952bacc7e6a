#include "common/timberfw/ec5_detail_key_tables.h"

#include "common/timberfw/ec5_host_data.h"

namespace timberfw {

namespace {

struct DetailTitleKey {
    const char* key;
    UINT id;
};

constexpr DetailTitleKey kDetailTitleKeys[] = {
    {"Title", 21291}, {"Title_Norm", 21292}, {"Title_BarNo", 21293}, {"OK", 21803}, {"NotOK", 21804},
};

constexpr const char* kDetailMemberNumberKey = "BarNo";

constexpr const char* kDetailEquals = " =";

// The names and descriptions every module's detailed report shows alike.
constexpr DetailTextKey kDetailSharedTextKeys[] = {
    {"TransCompTitle", 21294, ""},
    {"TC_LengthLName", 21299, ""},       {"TC_LengthLDesc", 21298, ""},
    {"TC_LengthL1Name", 21301, ""},      {"TC_LengthL1Desc", 21300, ""},
    {"TC_DistaName", 21303, ""},         {"TC_DistaDesc", 21302, ""},
    {"TC_LoadName", 21305, ""},          {"TC_LoadDesc", 21304, ""},
    {"TC_Kc90Name", 21307, ""},          {"TC_Kc90Desc", 21306, ""},
    {"TC_Sigc90Name", 21309, ""},        {"TC_Sigc90Desc", 21308, ""},
    {"TC_fc90Name", 21272, kDetailEquals}, {"TC_fc90Desc", 21271, ""},
    {"OpeningsTitle", 21310, ""},
    {"OP_PosLiName", 21312, ""},         {"OP_PosLiDesc", 21311, ""},
    {"OP_HigthName", 21318, ""},         {"OP_HigthDesc", 21317, ""},
    {"OP_VzName", 21322, ""},            {"OP_VzDesc", 21321, ""},
    {"OP_TauName", 21324, ""},           {"OP_TauDesc", 21323, ""},
    {"OP_fvdName", 21057, kDetailEquals}, {"OP_fvdDesc", 21061, ""},
    {"CutsTitle", 21325, ""},
    {"CUT_CaseName", 21327, ""},         {"CUT_CaseDesc", 21326, ""},
    {"CUT_HeName", 21329, ""},           {"CUT_HeDesc", 21328, ""},
    {"CUT_LaName", 21331, ""},           {"CUT_LaDesc", 21330, ""},
    {"CUT_LbName", 21333, ""},           {"CUT_LbDesc", 21332, ""},
    {"CUT_KvName", 21335, ""},           {"CUT_KvDesc", 21334, ""},
    {"CUT_VzName", 21337, ""},           {"CUT_VzDesc", 21336, ""},
    {"CUT_TauName", 21324, ""},          {"CUT_TauDesc", 21323, ""},  // the texts of the openings
    {"CUT_fvdName", 21057, kDetailEquals}, {"CUT_fvdDesc", 21061, ""},
};

std::optional<std::string> TextOfTable(const DetailReportView& view, std::span<const DetailTextKey> table,
                                       std::string_view key)
{
    for (const DetailTextKey& entry : table)
        if (key == entry.key) return view.Text(entry.id) + entry.suffix;
    return std::nullopt;
}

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

std::optional<std::string> DetailTextKeyText(const DetailReportView& view, std::span<const DetailTextKey> own,
                                             std::string_view key)
{
    if (auto text = TextOfTable(view, own, key)) return text;
    return TextOfTable(view, kDetailSharedTextKeys, key);
}

}  // namespace timberfw
