#include "host/codecheck/output/rtf_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/text/text.h"

namespace codecheck {
namespace {

// The font table and the document's default font and size (half-points).
constexpr const char* kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                                "{\\fonttbl{\\f0\\fswiss Helvetica;}}\n"
                                "\\f0\\fs20\n";

// Headings by level: the size in half-points; every heading is bold.
constexpr std::array<int, 3> kHeadingSizes = {32, 26, 22};

// A run of characters beyond ASCII goes in a group of its own, "{\u967?\u8804?}": some readers
// (unrtf) take the text right after a "\uN?" for part of it.
class RtfTextWriter {
public:
    explicit RtfTextWriter(std::string& out) : out_(out) {}
    ~RtfTextWriter() { Plain(); }
    RtfTextWriter(const RtfTextWriter&) = delete;
    RtfTextWriter& operator=(const RtfTextWriter&) = delete;

    void Unit(char16_t unit)
    {
        if (unit >= 0x80) return Unicode(unit);
        Plain();
        switch (unit) {
        case u'\\': out_ += "\\\\"; return;
        case u'{': out_ += "\\{"; return;
        case u'}': out_ += "\\}"; return;
        case u'\n': out_ += "\\line "; return;
        case u'\t': out_ += "\\tab "; return;
        default: break;
        }
        if (unit >= 0x20 && unit != 0x7F) out_ += static_cast<char>(unit);
    }

private:
    // RTF takes a signed 16-bit number; "?" stands for the character in readers without Unicode.
    void Unicode(char16_t unit)
    {
        if (!inGroup_) out_ += '{';
        inGroup_ = true;
        out_ += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
    }
    void Plain()
    {
        if (inGroup_) out_ += '}';
        inGroup_ = false;
    }

    std::string& out_;
    bool inGroup_ = false;
};

}  // namespace

std::string RtfText(std::string_view utf8)
{
    std::string out;
    {
        RtfTextWriter writer(out);
        for (char16_t unit : platform::text::Utf8ToUtf16(utf8)) writer.Unit(unit);
    }
    return out;
}

RtfDocument::RtfDocument() : body_(kHeader) {}

void RtfDocument::Heading(std::string_view text, int level)
{
    const int index = std::clamp(level, 1, static_cast<int>(kHeadingSizes.size())) - 1;
    body_ += "{\\pard\\keepn\\sb240\\sa120\\b\\fs" + std::to_string(kHeadingSizes[index]) + " " + RtfText(text) +
             "\\par}\n";
}

void RtfDocument::Paragraph(std::string_view text) { body_ += "{\\pard\\sa60 " + RtfText(text) + "\\par}\n"; }

std::string RtfDocument::Finish() const { return body_ + "}\n"; }

}  // namespace codecheck
