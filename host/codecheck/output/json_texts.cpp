#include "host/codecheck/output/json_texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <utility>

#include "platform/text/text.h"
#include "platform/text/utf8_codec.h"

namespace codecheck {
namespace {

// The texts told by name; the rest are counted.
constexpr std::size_t kTextsTold = 10;

constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";

std::string ByteEscape(char byte)
{
    return platform::text::Format("\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
}

// A text that would not read back as it is: not UTF-8, or holding what reads as an escape.
bool NeedsEscape(std::string_view text)
{
    return !platform::text::IsValidUtf8(text) || text.find("\\x") != std::string_view::npos;
}

}  // namespace

std::string Utf8Escaped(std::string_view text)
{
    if (!NeedsEscape(text)) return std::string(text);
    std::string escaped;
    escaped.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // An ill-formed sequence decodes as U+FFFD, which a well-formed one can also be.
        const bool wellFormed = platform::text::DecodeUtf8(text, pos) != platform::text::kReplacementCharacter ||
                                text.substr(start, pos - start) == kEncodedReplacement;
        for (std::size_t i = start; i < pos; ++i) {
            if (wellFormed && text[i] != '\\') escaped += text[i];
            else escaped += ByteEscape(text[i]);
        }
    }
    return escaped;
}

std::string JsonTexts::Dump(nlohmann::ordered_json json, int indent)
{
    Escape(json);
    return json.dump(indent);
}

void JsonTexts::Tell(std::ostream& err) const
{
    for (const std::string& text : escaped_)
        err << "codecheck: not UTF-8, written in JSON with \\xHH for each byte outside UTF-8: " << text << '\n';
    if (more_ > 0) err << "codecheck: " << more_ << " more texts not UTF-8, written in JSON the same way\n";
}

void JsonTexts::Escape(nlohmann::ordered_json& json)
{
    if (json.is_string()) {
        std::string& text = json.get_ref<std::string&>();
        if (NeedsEscape(text)) text = Escaped(text);
        return;
    }
    if (json.is_object()) {
        bool keysValid = true;
        for (const auto& item : json.items()) keysValid = keysValid && !NeedsEscape(item.key());
        if (!keysValid) {
            nlohmann::ordered_json rebuilt = nlohmann::ordered_json::object();
            for (auto& item : json.items()) {
                const std::string& key = item.key();
                rebuilt[NeedsEscape(key) ? Escaped(key) : key] = std::move(item.value());
            }
            json = std::move(rebuilt);
        }
    }
    if (json.is_structured())
        for (nlohmann::ordered_json& element : json) Escape(element);
}

std::string JsonTexts::Escaped(const std::string& text)
{
    std::string escaped = Utf8Escaped(text);
    if (platform::text::IsValidUtf8(text)) return escaped;  // UTF-8 all along: nothing to tell
    if (std::find(escaped_.begin(), escaped_.end(), escaped) != escaped_.end()) return escaped;
    if (escaped_.size() < kTextsTold) escaped_.push_back(escaped);
    else ++more_;
    return escaped;
}

}  // namespace codecheck
