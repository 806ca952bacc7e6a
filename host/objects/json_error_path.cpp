#include "host/objects/json_error_path.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace host {

namespace {

// Follows the parser through the text, keeping the key or index of every open container.
class PathTracker final : public nlohmann::json_sax<nlohmann::json> {
public:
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
        frames_.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        path_ = Path();
        return false;
    }

    const std::string& ErrorPath() const { return path_; }

private:
    struct Frame {
        bool array;
        long index = -1;
        std::string key;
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
        Next();
        frames_.push_back(Frame{array, -1, {}});
        return true;
    }
    bool Close()
    {
        frames_.pop_back();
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

    std::vector<Frame> frames_;
    std::string path_;
};

}  // namespace

std::string JsonErrorPath(std::string_view text)
{
    PathTracker tracker;
    nlohmann::json::sax_parse(text, &tracker);
    return tracker.ErrorPath();
}

}  // namespace host
