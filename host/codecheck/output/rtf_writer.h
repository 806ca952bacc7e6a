// A small RTF writer: a document of headings and paragraphs of plain text, as a word processor
// reads it. Text is UTF-8; the writer escapes what RTF gives a meaning ('\', '{', '}'), writes a
// line break and a tab as RTF's own, drops other control characters and writes every character
// beyond ASCII as "\uN?" of its UTF-16 units, each run of them in a group of its own.
#pragma once

#include <string>
#include <string_view>

namespace codecheck {

// The text as RTF text, escaped as above.
std::string RtfText(std::string_view utf8);

class RtfDocument {
public:
    RtfDocument();

    // Level 1: the document's title; 2: a section; 3: a part of a section.
    void Heading(std::string_view text, int level);
    void Paragraph(std::string_view text);

    // The whole document, closed.
    std::string Finish() const;

private:
    std::string body_;
};

}  // namespace codecheck
