// The JSON of a check of one member file. The member's document, as its printer writes it, goes
// through Out(); where none was begun (the file was refused before its check, or a module's exit
// stopped the run first), Refused writes a document of its own naming the file and its error, the
// row the table of several files gives such a file: {"file", "code", "ratio": null, "verdict":
// "error", "error"}. Either way a script reads one JSON document.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace codecheck {

class JsonTexts;

class LoneDocument final {
public:
    // texts keeps what JSON wrote escaped (json_texts.h).
    LoneDocument(std::ostream& out, std::string file, JsonTexts& texts);
    LoneDocument(const LoneDocument&) = delete;
    LoneDocument& operator=(const LoneDocument&) = delete;

    // Where the member's printer writes its document.
    std::ostream& Out() { return stream_; }
    // The file's document with error, unless the member's document was begun.
    void Refused(const std::string& error);

private:
    // Passes what is written on to out, and notes that something was.
    class Marked final : public std::streambuf {
    public:
        explicit Marked(std::ostream& out) : out_(out) {}
        bool Written() const { return written_; }

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize size) override;
        int sync() override;

    private:
        std::ostream& out_;
        bool written_ = false;
    };

    std::ostream& out_;
    std::string file_;
    JsonTexts& texts_;
    Marked marked_;
    std::ostream stream_;
};

}  // namespace codecheck
