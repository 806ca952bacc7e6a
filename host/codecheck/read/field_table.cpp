#include "host/codecheck/read/field_table.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "host/codecheck/read/field_rows.h"
#include "host/objects/material_values.h"
#include "host/objects/member_names.h"

namespace codecheck {
namespace {

struct CodeName {
    std::string_view name;
    unsigned bit;
};

constexpr CodeName kCodeNames[] = {
    {"AIJ-ASD 05", kSteeljp},     {"SNiP II-23-81", kSteelru},        {"NS 3472:2001", kSteelno},
    {"BS 5950:2000", kSteeluk},   {"EC5", kWoodeu},                   {"EC5 - Finnish NAD", kWoodfi},
    {"EC5_FR_12_05_2003", kWoodfr}, {"PN-B-03150", kWoodpol},         {"steelnl", kSteelnl},
};

// A steelnl file takes E, G and fy in kPa.
constexpr double kPaPerKPa = 1000.0;

struct SteelnlMaterial {
    std::string_view path;
    LONG code;
};
constexpr SteelnlMaterial kSteelnlMaterial[] = {{"material.E", 2}, {"material.G", 3}, {"material.fy", 4}};

// The material values' rows, made once from the one table of material values; the texts they
// point to are kept beside them.
class MaterialRowTable {
public:
    MaterialRowTable()
    {
        for (const host::MaterialReal& real : host::MaterialReals()) {
            const std::string_view pattern = Keep("material.reals." + std::to_string(real.code));
            const std::string_view what = Keep(std::string("the ") + real.what + " of any %s");
            if (real.material != host::MaterialKind::Timber) Add(pattern, kComCodes, kSteelMaterial, real, what, real.steel, 1.0);
            if (real.material != host::MaterialKind::Steel) Add(pattern, kComCodes, kTimberMaterial, real, what, real.timber, 1.0);
        }
        for (const SteelnlMaterial& field : kSteelnlMaterial) {
            const host::MaterialReal& real = *host::MaterialRealOf(field.code);
            Add(field.path, kSteelnl, kSteelMaterial, real, Keep(std::string("the ") + real.what + " of any %s"),
                real.steel, kPaPerKPa);
        }
    }
    std::span<const FieldRow> Rows() const { return rows_; }

private:
    std::string_view Keep(std::string text) { return texts_.emplace_back(std::move(text)); }

    void Add(std::string_view pattern, unsigned codes, unsigned materials, const host::MaterialReal& real,
             std::string_view what, host::ValueSpan span, double per)
    {
        const Quantity quantity = real.strength ? Quantity::Stress : Quantity::UnitWeight;
        const std::string_view unit = per == 1.0 ? std::string_view(real.unit) : std::string_view("kPa");
        // A unit weight may be left at 0 (no self-weight); a strength at or below 0 is refused where
        // it is read.
        const std::string_view zero = real.strength ? std::string_view() : std::string_view("none");
        rows_.push_back({pattern, codes, materials, quantity, unit, what, Held::Spanned,
                         Span{span.low / per, span.high / per}, zero, Minus::Below, real.grades, true});
    }

    std::deque<std::string> texts_;
    std::vector<FieldRow> rows_;
};

// Every row, in the order a path takes them.
class FieldRowTable {
public:
    FieldRowTable()
    {
        for (std::span<const FieldRow> part : {rows::SectionRows(), rows::MaterialRows(), rows::MemberRows(),
                                               rows::KeyRows(), rows::SteelnlRows()})
            rows_.insert(rows_.end(), part.begin(), part.end());
    }
    std::span<const FieldRow> Rows() const { return rows_; }

private:
    std::vector<FieldRow> rows_;
};

std::vector<std::string_view> Segments(std::string_view text)
{
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        segments.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return segments;
        start = dot + 1;
    }
}

// "[3][1]" written "[*][*]": the elements of a segment as the patterns write them.
std::string Elements(std::string_view segment)
{
    std::string written;
    bool inIndex = false;
    for (char c : segment) {
        if (c == '[') {
            inIndex = true;
            written += "[*";
            continue;
        }
        if (c == ']') inIndex = false;
        if (!inIndex) written += c;
    }
    return written;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A section property by its name, one written as its number too.
std::string SectionPropertyName(std::string_view key)
{
    if (!AllDigits(key)) return std::string(key);
    const long code = std::stol(std::string(key));
    for (const auto& [name, number] : host::SectionPropertyNames())
        if (number == code) return std::string(name);
    return std::string(key);
}

// A material value by its number.
std::string MaterialCode(std::string_view key)
{
    const auto named = host::MaterialRealNames().find(key);
    return named == host::MaterialRealNames().end() ? std::string(key) : std::to_string(named->second);
}

std::string CaseRealName(std::string_view key)
{
    if (!AllDigits(key)) return std::string(key);
    const long code = std::stol(std::string(key));
    for (const auto& [name, number] : host::CaseRealNames())
        if (number == code) return std::string(name);
    return std::string(key);
}

std::string Joined(const std::vector<std::string>& segments)
{
    std::string joined;
    for (const std::string& segment : segments) joined += (joined.empty() ? "" : ".") + segment;
    return joined;
}

// The material word of a row's what: the member's material, "steel or timber" for both.
std::string_view WordOf(unsigned materials)
{
    if (materials == kSteelMaterial) return "steel";
    if (materials == kTimberMaterial) return "timber";
    return "steel or timber";
}

// The wider of the steel and the timber rows of one path, for a member whose material is not known.
FieldRow Wider(const FieldRow& steel, const FieldRow& timber)
{
    FieldRow wider = steel;
    wider.materials = kEitherMaterial;
    wider.span.floor = std::min(steel.span.floor, timber.span.floor);
    wider.span.ceiling = std::max(steel.span.ceiling, timber.span.ceiling);
    // Where both refuse a factor 2 beyond their spans, so does the wider; else at the wider bound.
    const bool lowestByDefault = steel.span.lowest == 0.0 && timber.span.lowest == 0.0;
    const bool highestByDefault = steel.span.highest == 0.0 && timber.span.highest == 0.0;
    const double lowest = std::min(LowestOf(steel), LowestOf(timber));
    const double highest = std::max(HighestOf(steel), HighestOf(timber));
    wider.span.lowest = lowestByDefault ? 0.0
                        : LowestOf(steel) == kUnbounded || LowestOf(timber) == kUnbounded ? kUnbounded
                                                                                         : lowest;
    wider.span.highest = highestByDefault ? 0.0
                         : HighestOf(steel) == kUnbounded || HighestOf(timber) == kUnbounded ? kUnbounded
                                                                                            : highest;
    return wider;
}

}  // namespace

namespace rows {

std::span<const FieldRow> MaterialRows()
{
    static const MaterialRowTable table;
    return table.Rows();
}

}  // namespace rows

std::span<const FieldRow> FieldRows()
{
    static const FieldRowTable rows;
    return rows.Rows();
}

unsigned CodeBitOf(std::string_view codeName)
{
    for (const CodeName& code : kCodeNames)
        if (code.name == codeName) return code.bit;
    return kOtherCode;
}

std::string_view CodeNameOf(unsigned codeBit)
{
    for (const CodeName& code : kCodeNames)
        if (code.bit == codeBit) return code.name;
    return "the module";
}

std::string PatternPath(std::string_view path)
{
    std::vector<std::string> segments;
    for (std::string_view segment : Segments(path)) segments.push_back(Elements(segment));
    if (segments.size() == 4 && segments[0] == "section" && segments[1] == "variableProperties")
        segments = {"section", "properties", segments[3]};
    if (segments.size() == 3 && segments[0] == "section" && segments[1] == "properties")
        segments[2] = SectionPropertyName(segments[2]);
    if (segments.size() == 3 && segments[0] == "material" && segments[1] == "reals")
        segments[2] = MaterialCode(segments[2]);
    if (segments.size() == 3 && segments[0] == "case" && segments[1] == "reals") segments[2] = CaseRealName(segments[2]);
    // A key given by type: its doubles are the key's numbers, its longs its codes.
    if (segments.size() == 4 && segments[0] == "definition" && segments[1] == "parameters") {
        if (segments[3] == "doubles[*]") segments.pop_back();
        else if (segments[3] == "longs[*]") segments[3] = "longs";
    }
    return Joined(segments);
}

bool PatternHolds(std::string_view pattern, std::string_view patternPath)
{
    const std::vector<std::string_view> wanted = Segments(pattern);
    const std::vector<std::string_view> given = Segments(patternPath);
    if (wanted.size() != given.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == given[i]) continue;
        // "*" is one key; "*[*]" one key's elements.
        if (wanted[i] == "*" && given[i].find('[') == std::string_view::npos) continue;
        const std::size_t bracket = given[i].find('[');
        if (wanted[i].starts_with("*[") && bracket != std::string_view::npos && bracket > 0 &&
            wanted[i].substr(1) == given[i].substr(bracket))
            continue;
        return false;
    }
    return true;
}

std::optional<FieldRow> RowOf(std::string_view path, unsigned codeBit, unsigned materials)
{
    const std::string written = PatternPath(path);
    const auto holds = [&](const FieldRow& row, unsigned material) {
        return (row.codes & codeBit) != 0 && (row.materials & material) != 0 && PatternHolds(row.pattern, written);
    };
    const auto first = [&](unsigned material) -> const FieldRow* {
        for (const FieldRow& row : FieldRows())
            if (holds(row, material)) return &row;
        return nullptr;
    };
    if (materials != kEitherMaterial) {
        const FieldRow* row = first(materials);
        return row ? std::optional<FieldRow>(*row) : std::nullopt;
    }
    const FieldRow* steel = first(kSteelMaterial);
    const FieldRow* timber = first(kTimberMaterial);
    if (!steel || !timber) {
        const FieldRow* row = steel ? steel : timber;
        return row ? std::optional<FieldRow>(*row) : std::nullopt;
    }
    if (steel == timber || steel->held != Held::Spanned || timber->held != Held::Spanned) return *steel;
    return Wider(*steel, *timber);
}

double LowestOf(const FieldRow& row)
{
    if (row.span.lowest == kUnbounded) return kUnbounded;
    return row.span.lowest > 0.0 ? row.span.lowest : row.span.floor / kRefusedBeyondSpan;
}

double HighestOf(const FieldRow& row)
{
    if (row.span.highest == kUnbounded) return kUnbounded;
    return row.span.highest > 0.0 ? row.span.highest : row.span.ceiling * kRefusedBeyondSpan;
}

int MetrePower(const FieldRow& row)
{
    if (row.unit == "m") return 1;
    if (row.unit == "m²") return 2;
    if (row.unit == "m³") return 3;
    if (row.unit == "m⁴") return 4;
    return 0;
}

std::string MaterialWordOf(unsigned materials) { return std::string(WordOf(materials)); }

}  // namespace codecheck
