#include "host/codecheck/output/members_printout.h"

#include <ostream>

#include "host/codecheck/cli/exit_codes.h"
#include "host/codecheck/output/check_output.h"
#include "host/codecheck/output/json_texts.h"

namespace codecheck {
namespace {

// Each member's printout went out as it was checked; a blank line after it, the table at the end.
class TextPrintout final : public MembersPrintout {
public:
    explicit TextPrintout(std::ostream& out) : out_(out) {}

    void Member(const MemberRow& row, const std::string&) override
    {
        if (ExitCodeOf(row) != kExitError) out_ << '\n';
        out_.flush();
    }
    void Close(const std::vector<MemberRow>& rows) override
    {
        PrintTable(rows, out_);
        out_.flush();
    }
    void Stop(const std::vector<MemberRow>&, const std::string&) override { out_.flush(); }

private:
    std::ostream& out_;
};

class SummaryPrintout final : public MembersPrintout {
public:
    explicit SummaryPrintout(std::ostream& out) : out_(out) {}

    void Member(const MemberRow& row, const std::string&) override
    {
        Heading();
        out_ << SummaryLine(row);
        out_.flush();
    }
    void Close(const std::vector<MemberRow>&) override
    {
        Heading();
        out_.flush();
    }
    void Stop(const std::vector<MemberRow>&, const std::string&) override { out_.flush(); }

private:
    void Heading()
    {
        if (!headed_) out_ << kSummaryHeading;
        headed_ = true;
    }

    std::ostream& out_;
    bool headed_ = false;
};

// {"members": [...], then the table unless summary, and "error" when stopped}.
class JsonPrintout final : public MembersPrintout {
public:
    JsonPrintout(std::ostream& out, JsonTexts& texts, bool summary) : out_(out), texts_(texts), summary_(summary) {}

    void Member(const MemberRow& row, const std::string& document) override
    {
        if (summary_) Write(texts_.Dump(SummaryJson(row), 2));
        else if (!document.empty()) Write(document);
        out_.flush();
    }
    void Close(const std::vector<MemberRow>& rows) override { End(rows, nullptr); }
    void Stop(const std::vector<MemberRow>& rows, const std::string& why) override { End(rows, &why); }

private:
    void Open()
    {
        if (!opened_) out_ << "{\n  \"members\": [";
        opened_ = true;
    }
    // A document dumped on its own, placed where the whole document's dump would put it.
    void Write(std::string document)
    {
        Open();
        while (!document.empty() && document.back() == '\n') document.pop_back();
        out_ << (members_++ ? ",\n    " : "\n    ") << IndentedJson(document, 4);
    }
    void End(const std::vector<MemberRow>& rows, const std::string* why)
    {
        Open();
        out_ << (members_ ? "\n  ]" : "]");
        if (!summary_) out_ << ",\n  \"table\": " << IndentedJson(texts_.Dump(TableJson(rows), 2), 2);
        if (why) out_ << ",\n  \"error\": " << texts_.Dump(*why);
        out_ << "\n}\n";
        out_.flush();
    }

    std::ostream& out_;
    JsonTexts& texts_;
    bool summary_;
    bool opened_ = false;
    std::size_t members_ = 0;
};

}  // namespace

std::unique_ptr<MembersPrintout> MembersPrintoutFor(bool json, bool summary, std::ostream& out, JsonTexts& texts)
{
    if (json) return std::make_unique<JsonPrintout>(out, texts, summary);
    if (summary) return std::make_unique<SummaryPrintout>(out);
    return std::make_unique<TextPrintout>(out);
}

}  // namespace codecheck
