// Whether a text the host shows says something: what the benchmarks ask of every text that
// should have content.
#pragma once

#include <string>
#include <string_view>

namespace codecheck {

// Holds a stand-in: a presentation base's answer ("[base Operation ...]", "[code Operation ...]"),
// alone or within a longer text, a format conversion left unsubstituted ("%s", "%d", "%ld",
// "%c", "%f") or a host text for a number without text ("[T123]", "[T-5]").
bool IsStandIn(std::string_view text);
bool IsStandIn(std::u16string_view text);

// Not empty or blank, and no stand-in.
bool HasContent(std::string_view text);
bool HasContent(std::u16string_view text);

// Both questions at once: empty or blank, a stand-in, or content.
enum class TextKind : unsigned char { Blank, StandIn, Content };
TextKind KindOf(std::string_view text);
TextKind KindOf(std::u16string_view text);

// The texts of one read: how many have content, and where the first that should have had none.
class TextTally {
public:
    // A text that may be empty; a stand-in is a fault all the same. Answers whether it had
    // content.
    template <class Text, class Where>
    bool Optional(Text text, Where where)
    {
        const TextKind kind = KindOf(text);
        if (kind == TextKind::Content) ++withContent_;
        else if (kind == TextKind::StandIn) Missing(where);
        return kind == TextKind::Content;
    }
    // A text that should have content.
    template <class Text, class Where>
    void Expected(Text text, Where where)
    {
        if (KindOf(text) == TextKind::Content) ++withContent_;
        else Missing(where);
    }

    int WithContent() const { return withContent_; }
    // Empty while every expected text had content.
    const std::string& FirstMissing() const { return firstMissing_; }

private:
    template <class Where>
    void Missing(Where where)
    {
        if (firstMissing_.empty()) firstMissing_ = where();
    }

    int withContent_ = 0;
    std::string firstMissing_;
};

}  // namespace codecheck
