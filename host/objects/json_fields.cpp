/*
 * Turns parsed JSON into checked values; a failed check throws an exception that carries the path
 * of the field at fault. A field is a light view: stepping to a member or element makes a new one
 * with a longer path over the same document and the same log, so both must outlive it. Each getter
 * checks the type before it converts, and the number getters also write what they read to the log,
 * if there is one. The functions that read objects keyed by code are built on these views.
 */
#include "host/objects/json_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace host {

namespace {
std::string TypeName(const nlohmann::ordered_json& value)
{
    if (value.is_number()) return "a number";
    const std::string name = value.type_name();
    return (value.is_object() || value.is_array() ? "an " : "a ") + name;
}

std::string MemberPath(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// The code of the control character that starts at byte `at` of a UTF-8 text: U+0000 to U+001F,
// U+007F, or U+0080 to U+009F (written C2 80 to C2 9F); none for any other character.
std::optional<unsigned> ControlCodeAt(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7F) return byte;
    if (byte != 0xC2 || at + 1 >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    // After C2 the second byte equals the code itself: C2 85 is U+0085.
    if (next >= 0x80 && next <= 0x9F) return next;
    return std::nullopt;
}

// The first control character of a text as "U+001B"; none in a text without one. A name that
// held one would write lines of its own, or a terminal's commands, into the printout.
std::optional<std::string> FirstControlCharacter(std::string_view text)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    // Going byte by byte is enough: the later bytes of a UTF-8 sequence lie in 0x80 to 0xBF, so
    // none is taken for a control code or for a leading C2.
    for (std::size_t at = 0; at < text.size(); ++at)
        if (const std::optional<unsigned> code = ControlCodeAt(text, at))
            return std::string("U+00") + kHex[*code >> 4] + kHex[*code & 0xF];
    return std::nullopt;
}
}  // namespace

void JsonField::Fail(std::string_view problem) const
{
    throw JsonFieldError((path_.empty() ? std::string("document") : path_) + ": " + std::string(problem));
}

void JsonField::ExpectObject() const
{
    if (!value_.is_object()) Fail("expected an object, found " + TypeName(value_));
}

void JsonField::ExpectObject(std::initializer_list<std::string_view> allowed) const
{
    ExpectObject(std::span<const std::string_view>(allowed.begin(), allowed.size()));
}

void JsonField::ExpectObject(std::span<const std::string_view> allowed) const
{
    ExpectObject();
    if (log_) log_->objects.push_back({path_, std::vector<std::string>(allowed.begin(), allowed.end())});
    for (const auto& [key, ignored] : value_.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            JsonField(ignored, MemberPath(path_, key), log_).Fail("unknown field");
    }
}

void JsonField::ExpectArray() const
{
    if (!value_.is_array()) Fail("expected an array, found " + TypeName(value_));
}

bool JsonField::Has(std::string_view key) const
{
    // False for a value that is no object, so NumberOr and IntegerOr then give the fallback
    // instead of failing. A member that is present but null counts as there, and its getter fails.
    return value_.is_object() && value_.contains(std::string(key));
}

JsonField JsonField::Member(std::string_view key) const
{
    ExpectObject();
    auto found = value_.find(std::string(key));
    if (found == value_.end()) Fail("missing field \"" + std::string(key) + "\"");
    return JsonField(*found, MemberPath(path_, key), log_);
}

JsonField JsonField::Element(std::size_t index) const
{
    ExpectArray();
    // index must be below Size(): past the end, at() throws the library's own exception and not
    // JsonFieldError.
    return JsonField(value_.at(index), ElementPath(path_, index), log_);
}

std::string ElementPath(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

double JsonField::Number() const
{
    if (!value_.is_number()) Fail("expected a number, found " + TypeName(value_));
    const double number = value_.get<double>();
    if (!std::isfinite(number)) Fail("not a finite number");
    Log(number, false);
    return number;
}

LONG JsonField::Integer() const
{
    // Goes by how the number is written: 2 passes, while 2.0 is stored as floating point and is
    // refused.
    if (!value_.is_number_integer()) Fail("expected a whole number, found " + TypeName(value_));
    constexpr auto kMin = std::numeric_limits<LONG>::min();
    constexpr auto kMax = std::numeric_limits<LONG>::max();
    // The parser stores whole numbers without a minus sign as unsigned. They are compared as such,
    // because 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (value_.is_number_unsigned()) {
        const auto number = value_.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kMax)) Fail("outside the 32-bit range");
        Log(static_cast<double>(number), true);
        return static_cast<LONG>(number);
    }
    const auto number = value_.get<std::int64_t>();
    if (number < kMin || number > kMax) Fail("outside the 32-bit range");
    Log(static_cast<double>(number), true);
    return static_cast<LONG>(number);
}

// A value read twice (as a number, then as the whole number it is written as) is one number.
void JsonField::Log(double number, bool whole) const
{
    if (!log_) return;
    // Only the last entry is compared: Number() and then Integer() on one field leave one entry
    // marked whole, but another number read between them makes two entries.
    if (!log_->numbers.empty() && log_->numbers.back().path == path_) {
        log_->numbers.back().whole = log_->numbers.back().whole || whole;
        return;
    }
    log_->numbers.push_back({path_, number, whole});
}

std::string JsonField::Text() const
{
    if (!value_.is_string()) Fail("expected a string, found " + TypeName(value_));
    std::string text = value_.get<std::string>();
    if (const std::optional<std::string> control = FirstControlCharacter(text))
        Fail("a text with the control character " + *control + ": a text holds none");
    return text;
}

bool JsonField::Boolean() const
{
    if (!value_.is_boolean()) Fail("expected true or false, found " + TypeName(value_));
    return value_.get<bool>();
}

double JsonField::NumberOr(std::string_view key, double fallback) const
{
    return Has(key) ? Member(key).Number() : fallback;
}

LONG JsonField::IntegerOr(std::string_view key, LONG fallback) const
{
    return Has(key) ? Member(key).Integer() : fallback;
}

LONG JsonField::IntegerOr(std::string_view key, LONG fallback, LONG lowest, LONG highest) const
{
    if (!Has(key)) return fallback;
    // Kept as a field so that a range error names the member and not this object. The fallback
    // above is returned without a range check.
    const JsonField field = Member(key);
    const LONG number = field.Integer();
    if (number < lowest || number > highest)
        field.Fail("expected " + std::to_string(lowest) + " to " + std::to_string(highest));
    return number;
}

LONG CodeOfKey(const JsonField& at, std::string_view key, const CodeNames& names, LONG lowest)
{
    // The table comes first, and its codes are not held to lowest.
    if (auto named = names.find(key); named != names.end()) return named->second;
    LONG code = 0;
    const char* end = key.data() + key.size();
    // from_chars takes no spaces or plus sign, reports overflow in error, and leaves stop at the
    // first character it did not use, so "12a" is refused because stop falls short of end.
    auto [stop, error] = std::from_chars(key.data(), end, code);
    if (key.empty() || error != std::errc() || stop != end || code < lowest) at.Fail("unknown name or code");
    return code;
}

namespace {
template <class T, class Read>
std::map<LONG, T> ByCode(const JsonField& field, const CodeNames& names, LONG lowest, const Read& read)
{
    field.ExpectObject();
    std::map<LONG, T> values;
    for (const auto& [key, value] : field.Value().items()) {
        const JsonField entry = field.Member(key);
        const LONG code = CodeOfKey(entry, key, names, lowest);
        // Two keys can mean one code, such as a table name for 1 and the text "1"; emplace then
        // inserts nothing and the later key is reported.
        if (!values.emplace(code, read(entry)).second) entry.Fail("a second value for one code");
    }
    return values;
}
}  // namespace

std::map<LONG, double> NumbersByCode(const JsonField& field, const CodeNames& names, LONG lowest)
{
    return ByCode<double>(field, names, lowest, [](const JsonField& entry) { return entry.Number(); });
}

std::map<LONG, LONG> IntegersByCode(const JsonField& field, const CodeNames& names, LONG lowest)
{
    return ByCode<LONG>(field, names, lowest, [](const JsonField& entry) { return entry.Integer(); });
}

}  // namespace host
