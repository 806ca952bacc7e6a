/*
 * Runs nlohmann's SAX parser over a text with a handler that builds no document and only keeps a
 * stack of the containers still open. Each parser event updates the top of that stack, so when a
 * handler returns false the stack still describes the place reached and can be written out as a
 * path. The two entry points start a fresh tracker each, ignore the parser's own verdict and read
 * what the tracker stored.
 */
#include "host/objects/json_error_path.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace host {

namespace {

// Follows the parser through the text, keeping the key or index of every open container; with
// findRepeatedKey, also the keys each open object gave, stopping at the first given twice.
class PathTracker final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit PathTracker(bool findRepeatedKey = false) : findRepeatedKey_(findRepeatedKey) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override
    {
        Frame& frame = frames_.back();
        if (findRepeatedKey_ && !frame.keys.insert(name).second) {
            // The previous value cleared this frame's key, so the path ends at the object itself:
            // {"a":{"b":1,"b":2}} gives "a", and the message adds b.
            const std::string path = Path();
            repeated_ = (path.empty() ? std::string("document") : ShortenedInMiddle(path)) + ": the key \"" +
                        ShortenedInMiddle(name) + "\" is given twice";
            return false;
        }
        frame.key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        // Nothing is popped on an error, so {"p":[1,{"q":x}]} still has three frames here and
        // gives "p[1].q".
        path_ = Path();
        return false;
    }

    const std::string& ErrorPath() const { return path_; }
    const std::string& RepeatedKey() const { return repeated_; }

private:
    struct Frame {
        bool array;
        long index = -1;
        std::string key;
        std::set<std::string> keys;  // given so far, when repeated keys are looked for
    };

    // A finished value: an array counts it, an object forgets its key.
    bool Value()
    {
        Next();
        if (!frames_.empty() && !frames_.back().array) frames_.back().key.clear();
        return true;
    }
    void Next()
    {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    bool Open(bool array)
    {
        // The enclosing array counts a container as it opens, so that paths inside it already
        // carry its index; Close does not count it again.
        Next();
        frames_.push_back(Frame{array, -1, {}, {}});
        return true;
    }
    bool Close()
    {
        frames_.pop_back();
        // The closed container was the value of this key, so the key is finished with it.
        if (!frames_.empty() && !frames_.back().array) frames_.back().key.clear();
        return true;
    }
    std::string Path() const
    {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.array && frame.index >= 0) path += "[" + std::to_string(frame.index) + "]";
            if (!frame.array && !frame.key.empty()) path += (path.empty() ? "" : ".") + frame.key;
        }
        return path;
    }

    bool findRepeatedKey_;
    std::vector<Frame> frames_;
    std::string path_;
    std::string repeated_;
};

}  // namespace

std::string ShortenedInMiddle(std::string_view text, std::size_t limit)
{
    static constexpr std::string_view kGap = "...";
    if (text.size() <= limit || limit <= kGap.size()) return std::string(text);
    // Neither cut falls inside a UTF-8 sequence.
    auto continues = [&text](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    const std::size_t kept = limit - kGap.size();
    // With the limit of 200, 197 bytes are kept: 99 at the start and 98 at the end. Moving a cut
    // off a UTF-8 sequence only drops bytes, so the result never exceeds the limit.
    std::size_t head = (kept + 1) / 2;
    while (head > 0 && continues(head)) --head;
    std::size_t tail = text.size() - (kept - (kept + 1) / 2);
    while (tail < text.size() && continues(tail)) ++tail;
    return std::string(text.substr(0, head)).append(kGap).append(text.substr(tail));
}

std::string JsonErrorPath(std::string_view text)
{
    PathTracker tracker;
    nlohmann::json::sax_parse(text, &tracker);
    return ShortenedInMiddle(tracker.ErrorPath());
}

std::string JsonRepeatedKey(std::string_view text)
{
    PathTracker tracker(true);
    nlohmann::json::sax_parse(text, &tracker);
    return tracker.RepeatedKey();
}

}  // namespace host
