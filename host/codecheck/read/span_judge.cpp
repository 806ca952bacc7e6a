#include "host/codecheck/read/span_judge.h"

#include <cmath>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/read/field_rows.h"
#include "host/codecheck/read/unit_guess.h"
#include "platform/text/text.h"

namespace codecheck {
namespace {

using platform::text::Format;

constexpr const char* kTrust = "--trust-units checks it as written";

// What the file takes of a unit that is not a length's power, said beside a value beyond its span.
struct UnitWords {
    std::string_view unit;
    const char* words;
};

constexpr UnitWords kUnitWords[] = {
    {"N/m²", "the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; forces are in N, moments in N·m"},
    {"N/m³", "the file takes N/m³, a weight: a density of 380 kg/m³ is written 3728"},
    {"kPa", "a steelnl file takes kPa: 235 N/mm² is written 235000; forces are in kN, moments in kN·m"},
    {"kN/m³", "a steelnl file takes kN/m³: 78.5 for steel"},
    {"h", "the file takes hours: 30 minutes is written 0.5"},
    {"min", "the file takes minutes"},
    {"rad", "the file takes radians: 10° is written 0.1745"},
    {"°", "the file takes degrees"},
    {"mm/min", "the file takes mm per minute"},
};

// " m²", "" for a factor.
std::string Spaced(std::string_view unit) { return unit.empty() ? std::string() : " " + std::string(unit); }

// One value being judged: its row, the member's material, its field and value as the file writes
// them, and what is held to the span (the magnitude of a direction, the factor of a relative
// length, written -f).
struct Judged {
    const FieldRow& row;
    unsigned materials;
    std::string_view path;
    double written;
    double value;
    bool relative = false;
};

// The row's material names what its span is of: a value only timber has is of timber in a file
// whose material is not known.
std::string What(const Judged& j)
{
    const unsigned materials = j.row.materials == kEitherMaterial ? j.materials : j.row.materials;
    return Format(std::string(j.row.what).c_str(), MaterialWordOf(materials).c_str());
}

// "definition.parameters.CoefY = 30", "definition.bucklingLengthY = -1000 (1000 times the member
// length)": with the digits that show the value apart from the bound beside it.
std::string Shown(const Judged& j, int digits)
{
    const std::string path(j.path);
    const std::string written = WithDigits(j.written, digits);
    if (j.relative)
        return Format("%s = %s (%s times the member length)", path.c_str(), written.c_str(),
                      WithDigits(j.value, digits).c_str());
    return Format("%s = %s%s", path.c_str(), written.c_str(), Spaced(j.row.unit).c_str());
}

// "0 (no fire design) or 0.1 to 8 h", "1 to 2", "at least 0.005".
std::string RowTakesText(const FieldRow& row, int digits)
{
    const std::string lowest = WithDigits(LowestOf(row), digits);
    const std::string highest = WithDigits(HighestOf(row), digits);
    const std::string unit = Spaced(row.unit);
    std::string span;
    if (HighestOf(row) == kUnbounded) span = Format("at least %s%s", lowest.c_str(), unit.c_str());
    else if (LowestOf(row) == kUnbounded || LowestOf(row) <= 0.0)
        span = Format("%sup to %s%s", row.zero.empty() ? "above 0 and " : "", highest.c_str(), unit.c_str());
    else span = Format("%s to %s%s", lowest.c_str(), highest.c_str(), unit.c_str());
    if (row.leastLength > 0.0) span += Format(", giving %g m at least", row.leastLength);
    if (row.zero.empty()) return span;
    return Format("0 (%s) or %s", std::string(row.zero).c_str(), span.c_str());
}

std::string RowSpanText(const FieldRow& row, int digits)
{
    return Format("%s to %s%s", WithDigits(row.span.floor, digits).c_str(),
                  WithDigits(row.span.ceiling, digits).c_str(), Spaced(row.unit).c_str());
}

// Without the "; " the hints end with.
std::string Trimmed(std::string hint)
{
    if (hint.ends_with("; ")) hint.resize(hint.size() - 2);
    return hint;
}

Finding Refusal(std::string text, bool trusted) { return {Finding::Kind::Refusal, std::move(text), trusted}; }

// A factor or share that no engineer means in any unit: "definition.parameters.gammaM0: a partial
// factor γM of 0.0013: it takes 1 to 2".
Finding Untrusted(const Judged& j, double bound)
{
    const int digits = DigitsApart(j.value, bound);
    return Refusal(Format("%s: %s of %s%s: it takes %s", std::string(j.path).c_str(), What(j).c_str(),
                          WithDigits(j.value, digits).c_str(), Spaced(j.row.unit).c_str(),
                          RowTakesText(j.row, digits).c_str()),
                   false);
}

// A force or moment beyond any load a member carries: "points[0].forces.My = 2e+12 N·m is beyond
// what any member carries (-1e+12 to 1e+12 N·m); --trust-units checks it as written".
Finding BeyondAnyLoad(const FieldRow& row, std::string_view path, double value)
{
    const double largest = row.span.highest;
    if (largest <= 0.0 || !(std::fabs(value) > largest)) return {};
    const int digits = DigitsApart(value, value < 0.0 ? -largest : largest);
    const std::string unit = Spaced(row.unit);
    return Refusal(Format("%s = %s%s is beyond what any member carries (%s to %s%s); %s", std::string(path).c_str(),
                          WithDigits(value, digits).c_str(), unit.c_str(), WithDigits(-largest, digits).c_str(),
                          WithDigits(largest, digits).c_str(), unit.c_str(), kTrust),
                   true);
}

// A value at or below 0 that the row gives no meaning: no unit makes it real, but a module's own
// defence may be tried with --trust-units (its check of it is not checkable).
Finding NotAboveZero(const Judged& j)
{
    if (!j.row.trusted) return Untrusted(j, 0.0);
    const int digits = DigitsApart(j.value, 0.0);
    return Refusal(Format("%s%s: %s takes %s; %s", Shown(j, digits).c_str(), j.value < 0.0 ? " is below 0" : "",
                          What(j).c_str(), RowTakesText(j.row, digits).c_str(), kTrust),
                   true);
}

Finding Beyond(const Judged& j, bool below)
{
    const FieldRow& row = j.row;
    const double bound = below ? LowestOf(row) : HighestOf(row);
    if (!row.trusted) return Untrusted(j, bound);
    const int digits = DigitsApart(j.value, bound);
    const bool explicitBound = below ? row.span.lowest > 0.0 : row.span.highest > 0.0;
    const double high = HighestOf(row) == kUnbounded ? 0.0 : HighestOf(row);
    const std::string hint = UnitHint(row, j.value, row.span.floor, high);
    if (explicitBound)
        return Refusal(Format("%s is %s %s (%s%s at %s); %s%s", Shown(j, digits).c_str(), below ? "below" : "above",
                              What(j).c_str(), WithDigits(bound, digits).c_str(), Spaced(row.unit).c_str(),
                              below ? "least" : "most", hint.c_str(), kTrust),
                       true);
    return Refusal(Format("%s is more than %g times %s %s (%s)%s%s%s", Shown(j, digits).c_str(), kRefusedBeyondSpan,
                          below ? "below" : "above", What(j).c_str(), RowSpanText(row, digits).c_str(),
                          hint.empty() ? "; " : ": ", hint.c_str(), kTrust),
                   true);
}

Finding Outside(const Judged& j, bool below)
{
    const FieldRow& row = j.row;
    const int digits = DigitsApart(j.value, below ? row.span.floor : row.span.ceiling);
    // A factor of every strength outside its usual span may be another one swapped in (k_sys for γM).
    const char* ask = row.quantity == Quantity::Factor ? "another factor swapped in? " : "";
    if (!row.trusted)
        return {Finding::Kind::Warning, Format("%s lies outside the usual span of %s (%s): %schecked as written",
                                               Shown(j, digits).c_str(), What(j).c_str(),
                                               RowSpanText(row, digits).c_str(), ask)};
    const std::string hint = Trimmed(UnitHint(row, j.value, row.span.floor, row.span.ceiling));
    return {Finding::Kind::Warning, Format("%s is %s %s (%s)%s%s", Shown(j, digits).c_str(),
                                           below ? "below" : "above", What(j).c_str(),
                                           RowSpanText(row, digits).c_str(), hint.empty() ? "" : ": ", hint.c_str())};
}

Finding JudgeAboveZero(const Judged& j)
{
    const FieldRow& row = j.row;
    if (j.value <= 0.0) return NotAboveZero(j);
    const double lowest = LowestOf(row);
    const double highest = HighestOf(row);
    if (lowest != kUnbounded && j.value < lowest) return Beyond(j, true);
    if (highest != kUnbounded && j.value > highest) return Beyond(j, false);
    if (j.value < row.span.floor) return Outside(j, true);
    if (j.value > row.span.ceiling) return Outside(j, false);
    return {};
}

// The factor row of a relative length -f: f is held as a length factor; the length it gives is
// held among the relations.
FieldRow FactorRow(const FieldRow& row)
{
    return rows::LengthFactorRow(row.pattern, row.codes, row.materials, "the length factor of any member", {});
}

}  // namespace

std::string UnitHint(const FieldRow& row, double value, double low, double high)
{
    if (const int power = MetrePower(row); power > 0) return UnitGuess(value, power, low, high);
    for (const UnitWords& words : kUnitWords)
        if (words.unit == row.unit) return std::string(words.words) + "; ";
    return {};
}

Finding Judge(const FieldRow& row, unsigned materials, std::string_view path, double value)
{
    if (row.held == Held::Unread)
        return {Finding::Kind::Warning,
                Format("%s = %g%s: %s: %s; it changes nothing", std::string(path).c_str(), value,
                       Spaced(row.unit).c_str(), std::string(row.what).c_str(), std::string(row.reason).c_str())};
    if (row.held == Held::Free) return BeyondAnyLoad(row, path, value);
    if (row.held != Held::Spanned || !std::isfinite(value)) return {};
    if (value == 0.0 && !row.zero.empty()) return {};
    if (value >= 0.0) return JudgeAboveZero({row, materials, path, value, value});
    switch (row.minus) {
    case Minus::Default: return {};
    case Minus::Magnitude: return JudgeAboveZero({row, materials, path, value, -value});
    case Minus::Relative: {
        const FieldRow factor = FactorRow(row);
        return JudgeAboveZero({factor, materials, path, value, -value, true});
    }
    case Minus::MinusOne:
        if (value == -1.0) return {};
        break;
    case Minus::Below: break;
    }
    return NotAboveZero({row, materials, path, value, value});
}

}  // namespace codecheck
