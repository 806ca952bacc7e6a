/*
 * Writes a check's results to a stream as they arrive, through two listeners with the same three
 * calls. Started must come first, then PointChecked for each point, then Finished; the JSON
 * listener depends on this order, because each call writes a fragment that is valid only after the
 * one before. The text listener leaves out optional parts that are empty, and PointJson leaves out
 * their keys. Both listeners keep a reference to the stream, so it must outlive them.
 */
#include "host/codecheck/check_output.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/text/text.h"

namespace codecheck {
namespace {

using Json = nlohmann::ordered_json;

// Statuses without a case of their own, -2 among them, read "not checkable".
const char* StatusWord(LONG status)
{
    switch (status) {
    case 1: return "passed";
    case 0: return "failed";
    case -3: return "limit slenderness reached";
    default: return "not checkable";
    }
}

// Fixed at four decimals for the text output, so 0.98766 shows as 0.9877; JSON carries the
// unrounded number.
std::string Ratio(double ratio) { return platform::text::Format("%.4f", ratio); }

void PrintBucklingLength(const BucklingLength& length, std::ostream& out)
{
    out << "  buckling about y: l,y = " << length.length << ", l,ky = " << length.effective;
    if (length.factor) out << platform::text::Format(", factor %.4f", *length.factor);
    out << '\n';
}

Json BucklingLengthJson(const BucklingLength& length)
{
    Json json{{"length", length.length}, {"effective", length.effective}};
    // The key stays when there is no factor, with null as its value, whereas the text output drops
    // the factor. Both branches are made Json so that the conditional has one type.
    json["factor"] = length.factor ? Json(*length.factor) : Json(nullptr);
    return json;
}

void PrintItems(const PointResult& point, std::ostream& out)
{
    out << "  items:\n";
    for (const ItemRow& row : point.items) {
        // The casts match %d, since LONG need not be int on every platform. Item 7 of kind 2
        // starts its row with "7 [2]", the 7 padded to three places.
        out << platform::text::Format("    %3d [%d]", static_cast<int>(row.item), static_cast<int>(row.kind));
        // Empty columns are written too, so each row has kItemColumns separators and the columns
        // keep their places.
        for (const std::string& column : row.columns) out << " | " << column;
        out << '\n';
    }
}

void PrintReport(const PointResult& point, std::ostream& out)
{
    out << "  report:\n";
    for (const ReportAnswer& answer : point.report) {
        out << "    " << ReportFieldKindName(answer.field.kind) << ' ' << answer.field.key << ": ";
        // Value and Text answers carry the module's text, and a result of 0 means the key was not
        // known. The other kinds have only the number to show.
        if (answer.field.kind == ReportFieldKind::Value || answer.field.kind == ReportFieldKind::Text)
            out << (answer.result ? answer.text : std::string("(unknown key)"));
        else
            out << answer.result;
        out << '\n';
    }
}

Json PointJson(const PointResult& point)
{
    // The index counts from 0 and is shown from 1, as in the text output. The status is given both
    // as its number and as its word, so -3 stays distinguishable without parsing the verdict.
    Json json{{"point", point.index + 1}, {"position", point.position}, {"status", point.status},
              {"verdict", StatusWord(point.status)}, {"ratio", point.ratio}, {"lines", point.lines}};
    if (point.bucklingY) json["bucklingY"] = BucklingLengthJson(*point.bucklingY);
    if (!point.items.empty()) {
        Json items = Json::array();
        for (const ItemRow& row : point.items)
            items.push_back({{"item", row.item}, {"kind", row.kind}, {"columns", row.columns}});
        json["items"] = items;
    }
    if (!point.report.empty()) {
        Json report = Json::array();
        for (const ReportAnswer& answer : point.report) {
            Json field{{"kind", ReportFieldKindName(answer.field.kind)}, {"key", answer.field.key},
                       {"result", answer.result}};
            // An unknown key is not replaced by a phrase here as in PrintReport; a reader tells it
            // by "result" being 0.
            if (answer.field.kind == ReportFieldKind::Value || answer.field.kind == ReportFieldKind::Text)
                field["text"] = answer.text;
            report.push_back(field);
        }
        json["report"] = report;
    }
    return json;
}

// Every line after the first indented by depth spaces: a value dumped on its own, placed where
// the whole document's dump would put it. Dumped strings hold no raw line break.
std::string Indented(const std::string& dumped, std::size_t depth)
{
    // Reserves the unindented size only; the string grows further when there are line breaks to
    // indent.
    std::string placed;
    placed.reserve(dumped.size());
    for (char c : dumped) {
        placed += c;
        // With depth 4, "{", a line break and "}" become "{", a line break, four spaces and "}".
        // The first line gets no indent because the caller has already written what precedes it.
        if (c == '\n') placed.append(depth, ' ');
    }
    return placed;
}

class TextCheckPrinter : public CheckListener {
public:
    explicit TextCheckPrinter(std::ostream& out) : out_(out) {}

    void Started(const std::string& code, const std::string& member) override
    {
        out_ << "code: " << code << '\n' << "member: " << member << '\n';
    }
    void PointChecked(const PointResult& point) override
    {
        // %g keeps six significant digits, so a position of 1234.5678 prints as 1234.57. The
        // string from Ratio lives until the whole statement ends, which keeps its c_str() valid
        // during formatting.
        out_ << platform::text::Format("point %zu at %g: %s, ratio %s\n", point.index + 1, point.position,
                                       StatusWord(point.status), Ratio(point.ratio).c_str());
        if (point.bucklingY) PrintBucklingLength(*point.bucklingY, out_);
        for (const std::string& line : point.lines) out_ << "  " << line << '\n';
        if (!point.items.empty()) PrintItems(point, out_);
        if (!point.report.empty()) PrintReport(point, out_);
    }
    void Finished(const std::vector<std::string>& messages, bool allPassed) override
    {
        for (const std::string& message : messages) out_ << "message: " << message << '\n';
        // The verdict is the one the driver passes in, not worked out from the points printed.
        out_ << "verdict: " << (allPassed ? "passed" : "failed") << '\n';
    }

private:
    std::ostream& out_;
};

// The members of the top object written one by one; each point dumped alone and indented to its
// place in the "points" array.
class JsonCheckPrinter : public CheckListener {
public:
    explicit JsonCheckPrinter(std::ostream& out) : out_(out) {}

    void Started(const std::string& code, const std::string& member) override
    {
        // dump() adds the quotes and escapes the text. The object and the "points" array are left
        // open for the later calls to fill and close.
        out_ << "{\n  \"code\": " << Json(code).dump() << ",\n  \"member\": " << Json(member).dump()
             << ",\n  \"points\": [";
    }
    void PointChecked(const PointResult& point) override
    {
        // The separator goes before a point, as it isn't known whether another follows: the first
        // gets a line break alone, later ones a comma too. Depth 4 is the place of an array
        // element two levels down.
        out_ << (points_++ ? ",\n    " : "\n    ") << Indented(PointJson(point).dump(2), 4);
    }
    void Finished(const std::vector<std::string>& messages, bool allPassed) override
    {
        // With no points the bracket closes on the same line and gives "[]", as dump(2) writes an
        // empty array.
        out_ << (points_ ? "\n  ]" : "]") << ",\n  \"messages\": " << Indented(Json(messages).dump(2), 2)
             << ",\n  \"passed\": " << (allPassed ? "true" : "false") << "\n}\n";
    }

private:
    std::ostream& out_;
    // Counts the points written: zero means that no comma is due yet and, in Finished, that the
    // array is empty.
    std::size_t points_ = 0;
};

}  // namespace

std::unique_ptr<CheckListener> TextPrinter(std::ostream& out) { return std::make_unique<TextCheckPrinter>(out); }

std::unique_ptr<CheckListener> JsonPrinter(std::ostream& out) { return std::make_unique<JsonCheckPrinter>(out); }

}  // namespace codecheck
