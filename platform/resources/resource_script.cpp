/*
 * Parses a resource script line by line into maps of strings, dialogs, bitmaps and icons. Each
 * line is trimmed and split into tokens, and the open block decides which statements may start it.
 * A dialog is gathered in a member and enters the script at its END, whereas strings and images
 * are added at once. The first error stops the run, and the caller's script is assigned only after
 * the last line and the check for an open block have passed.
 */
#include "platform/resources/resource_script.h"

#include <vector>

#include "platform/resources/script_lexer.h"
#include "platform/resources/token_cursor.h"

namespace platform::resources {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeaderWord = "RESOURCE-SCRIPT";
constexpr std::string_view kVersion = "1";

constexpr int kMaxStringId = 65535;
constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;
constexpr DWORD kControlStyle = 0x40000000 | 0x10000000;  // WS_CHILD | WS_VISIBLE

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

// Lines are split at '\n' alone, so this also removes the '\r' of Windows line ends, which would
// otherwise spoil the version comparison in the header.
std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Good for one script only: the line count, open block and gathered script carry on from line to
// line and are not reset by Parse.
class ScriptParser {
public:
    explicit ScriptParser(std::string_view fileName) : fileName_(fileName) {}

    bool Parse(std::string_view text, ResourceScript& script, std::string& error)
    {
        if (!ReadLines(text)) {
            error = std::string(fileName_) + ":" + std::to_string(line_) + ": " + message_;
            return false;
        }
        script = std::move(script_);
        return true;
    }

private:
    enum class Block { None, Strings, Dialog };
    using Reader = bool (ScriptParser::*)(TokenCursor&);
    // Pairs the word that starts a line with the method that reads the rest of it.
    struct Statement {
        std::string_view keyword;
        Reader read;
    };

    bool ReadLines(std::string_view text)
    {
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t newline = text.find('\n', start);
            const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
            // Counted before reading, so messages number lines from 1 and ReadLine can recognise
            // the header.
            ++line_;
            if (!ReadLine(TrimRight(text.substr(start, end - start)))) return false;
            if (newline == std::string_view::npos) break;
            start = newline + 1;
        }
        return CheckClosed();
    }

    bool ReadLine(std::string_view line)
    {
        // The header is compared as plain text and never reaches the tokenizer, so it cannot carry
        // a comment.
        if (line_ == 1) return ReadHeader(WithoutByteOrderMark(line));
        if (!TokenizeLine(line, tokens_, message_)) return false;
        if (tokens_.empty()) return true;
        TokenCursor cursor(tokens_);
        switch (block_) {
        // Lines in a string table start with an id instead of a keyword, so they bypass the
        // statement tables.
        case Block::Strings: return ReadString(cursor);
        case Block::Dialog: return Dispatch(cursor, kDialogStatements, "in a DIALOG");
        case Block::None: break;
        }
        return Dispatch(cursor, kTopStatements, "at the top level");
    }

    bool ReadHeader(std::string_view line)
    {
        if (!IsResourceScript(line)) {
            return Fail("missing " + std::string(kHeaderWord) + " " + std::string(kVersion) + " header");
        }
        std::string_view version = line.substr(kHeaderWord.size());
        while (!version.empty() && (version.front() == ' ' || version.front() == '\t')) version.remove_prefix(1);
        if (version != kVersion) return Fail("unsupported " + std::string(kHeaderWord) + " version (this reads 1)");
        return true;
    }

    template <std::size_t N>
    bool Dispatch(TokenCursor& cursor, const Statement (&statements)[N], std::string_view where)
    {
        for (const Statement& statement : statements) {
            if (cursor.Keyword(statement.keyword)) return (this->*statement.read)(cursor);
        }
        // ReadLine has already returned for a line without tokens, so there is a first one. A
        // quoted text is reported just as "text", without its content.
        const ScriptToken& first = tokens_.front();
        return Fail("unexpected " + (first.kind == ScriptToken::Kind::Text ? "text" : first.text) + " " +
                    std::string(where));
    }

    bool Fail(std::string message)
    {
        message_ = std::move(message);
        return false;
    }

    // Takes over the cursor's message when a read failed. Callers chain their reads with &&, so
    // nothing is read after the first failure and the message belongs to it.
    bool Check(TokenCursor& cursor, bool ok) { return ok || Fail(cursor.error()); }

    bool CheckClosed()
    {
        if (block_ == Block::None) return true;
        // Parse prints line_, so setting it back makes the error point at the line that opened the
        // block, not at the end of the script.
        line_ = blockLine_;
        if (block_ == Block::Strings) return Fail("STRINGTABLE has no END");
        return Fail("DIALOG " + std::to_string(dialog_.id) + " has no END");
    }

    bool BeginStrings(TokenCursor& cursor)
    {
        if (!Check(cursor, cursor.ExpectEnd("STRINGTABLE"))) return false;
        OpenBlock(Block::Strings);
        return true;
    }

    bool ReadString(TokenCursor& cursor)
    {
        // Tested first, since any other line here must begin with a number.
        if (cursor.Keyword("END")) return CloseBlock(cursor);
        int id = 0;
        std::string text;
        if (!Check(cursor, cursor.Number("string id", 0, kMaxStringId, id) && cursor.Text("string text", text) &&
                               cursor.ExpectEnd("the string text"))) {
            return false;
        }
        if (!script_.strings.emplace(id, std::move(text)).second) {
            return Fail("duplicate string id " + std::to_string(id));
        }
        return true;
    }

    bool BeginDialog(TokenCursor& cursor)
    {
        // Clears what the previous dialog left behind, so no caption, font or control carries
        // over.
        dialog_ = DialogTemplate{};
        if (!Check(cursor, cursor.Number("dialog id", 1, kMaxStringId, dialog_.id) &&
                               ReadRectangle(cursor, dialog_.x, dialog_.y, dialog_.cx, dialog_.cy) &&
                               cursor.ExpectEnd("the dialog size"))) {
            return false;
        }
        // Checked at the opening line so that the error points there, and before the body is read.
        // EndDialog can therefore ignore the result of its emplace.
        if (script_.dialogs.count(dialog_.id) != 0) {
            return Fail("duplicate dialog id " + std::to_string(dialog_.id));
        }
        OpenBlock(Block::Dialog);
        return true;
    }

    static bool ReadRectangle(TokenCursor& cursor, int& x, int& y, int& cx, int& cy)
    {
        return cursor.Number("x", kMinCoordinate, kMaxCoordinate, x) &&
               cursor.Number("y", kMinCoordinate, kMaxCoordinate, y) &&
               cursor.Number("width", kMinCoordinate, kMaxCoordinate, cx) &&
               cursor.Number("height", kMinCoordinate, kMaxCoordinate, cy);
    }

    bool ReadCaption(TokenCursor& cursor)
    {
        return Check(cursor, cursor.Text("caption", dialog_.caption) && cursor.ExpectEnd("the caption"));
    }

    bool ReadStyle(TokenCursor& cursor)
    {
        // A dialog's style starts from 0, unlike a control's, which starts from kControlStyle.
        return Check(cursor, cursor.Style(0, dialog_.style) && cursor.ExpectEnd("the style"));
    }

    bool ReadFont(TokenCursor& cursor)
    {
        return Check(cursor, cursor.Number("font size", 1, kMaxCoordinate, dialog_.fontSize) &&
                                 cursor.Text("font name", dialog_.fontName) && cursor.ExpectEnd("the font name"));
    }

    bool ReadControl(TokenCursor& cursor)
    {
        DialogControl control;
        // Set in advance because ReadControlStyles may leave the style untouched.
        control.style = kControlStyle;
        const bool ok = cursor.Name("control class", control.className) &&
                        cursor.Number("control id", -1, kMaxStringId, control.id) &&
                        cursor.Text("control text", control.text) &&
                        ReadRectangle(cursor, control.x, control.y, control.cx, control.cy) &&
                        ReadControlStyles(cursor, control) && cursor.ExpectEnd("the control style");
        if (!Check(cursor, ok)) return false;
        dialog_.controls.push_back(std::move(control));
        return true;
    }

    // Handles four endings: nothing, a style, EXSTYLE alone, or both. With EXSTYLE alone the
    // control keeps its default style. A style builds on that default, so "NOT WS_VISIBLE" turns
    // 0x50000000 into 0x40000000.
    static bool ReadControlStyles(TokenCursor& cursor, DialogControl& control)
    {
        if (cursor.AtEnd()) return true;
        if (!cursor.Keyword("EXSTYLE")) {
            if (!cursor.Style(kControlStyle, control.style)) return false;
            if (!cursor.Keyword("EXSTYLE")) return true;
        }
        return cursor.Style(0, control.exStyle);
    }

    bool EndDialog(TokenCursor& cursor)
    {
        // Must succeed before the dialog is stored; extra words after END fail the script.
        if (!CloseBlock(cursor)) return false;
        const int id = dialog_.id;
        script_.dialogs.emplace(id, std::move(dialog_));
        return true;
    }

    // Bitmaps and icons go to separate maps, so a bitmap and an icon may both have id 1.
    bool ReadBitmap(TokenCursor& cursor) { return ReadImage(cursor, "bitmap", script_.bitmaps); }
    bool ReadIcon(TokenCursor& cursor) { return ReadImage(cursor, "icon", script_.icons); }

    bool ReadImage(TokenCursor& cursor, const std::string& kind, std::map<int, ImageResource>& images)
    {
        ImageResource image;
        if (!Check(cursor, cursor.Number(kind + " id", 1, kMaxStringId, image.id) &&
                               cursor.Text(kind + " name", image.name) &&
                               cursor.Number("width", 0, kMaxCoordinate, image.width) &&
                               cursor.Number("height", 0, kMaxCoordinate, image.height) &&
                               cursor.ExpectEnd("the " + kind + " size"))) {
            return false;
        }
        // Taken before the move, so that neither the key nor the duplicate message reads a
        // moved-from object.
        const int id = image.id;
        if (!images.emplace(id, std::move(image)).second) {
            return Fail("duplicate " + kind + " id " + std::to_string(id));
        }
        return true;
    }

    void OpenBlock(Block block)
    {
        block_ = block;
        blockLine_ = line_;
    }

    bool CloseBlock(TokenCursor& cursor)
    {
        // The block counts as closed only once END is known to stand alone on its line.
        if (!Check(cursor, cursor.ExpectEnd("END"))) return false;
        block_ = Block::None;
        return true;
    }

    static constexpr Statement kTopStatements[] = {
        {"STRINGTABLE", &ScriptParser::BeginStrings},
        {"DIALOG", &ScriptParser::BeginDialog},
        {"BITMAP", &ScriptParser::ReadBitmap},
        {"ICON", &ScriptParser::ReadIcon},
    };
    // Has no entry that opens a block, so a DIALOG inside a dialog is reported as unexpected.
    static constexpr Statement kDialogStatements[] = {
        {"CAPTION", &ScriptParser::ReadCaption},
        {"STYLE", &ScriptParser::ReadStyle},
        {"FONT", &ScriptParser::ReadFont},
        {"CONTROL", &ScriptParser::ReadControl},
        {"END", &ScriptParser::EndDialog},
    };

    // Only a view: the name must outlive the parser, which holds here because the parser is a
    // temporary within ParseResourceScript.
    std::string_view fileName_;
    ResourceScript script_;
    std::vector<ScriptToken> tokens_;
    Block block_ = Block::None;
    int line_ = 0;
    // Line of the STRINGTABLE or DIALOG that opened the current block, kept for CheckClosed.
    int blockLine_ = 0;
    DialogTemplate dialog_;
    std::string message_;
};

}  // namespace

bool IsResourceScript(std::string_view head)
{
    head = WithoutByteOrderMark(head);
    if (head.substr(0, kHeaderWord.size()) != kHeaderWord) return false;
    const std::string_view rest = head.substr(kHeaderWord.size());
    // The word must end here, so "RESOURCE-SCRIPTS" is no match. The version is left to
    // ReadHeader, so a script of another version is still recognised and then refused with a clear
    // message.
    return rest.empty() || rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r' ||
           rest.front() == '\n';
}

bool ParseResourceScript(std::string_view text, std::string_view fileName, ResourceScript& script,
                         std::string& error)
{
    return ScriptParser(fileName).Parse(text, script, error);
}

}  // namespace platform::resources
