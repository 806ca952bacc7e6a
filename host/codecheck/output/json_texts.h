// Texts from outside in codecheck's JSON: file names and paths, registry values, a module's
// texts. JSON is UTF-8 and these need not be: such a text is written with each byte that is not
// part of a well-formed UTF-8 sequence as the four characters \xHH (two capital hexadecimal
// digits), so "beam", the byte E9, ".json" is written "beam\xE9.json" (in the JSON text
// "beam\\xE9.json"), and the text is kept to be told on stderr. So that every \xHH read back
// is one byte, a text written escaped (one not UTF-8, or one holding a backslash before an x)
// has each of its backslashes written \x5C too: the four characters \xE9 are "\x5CxE9".
#pragma once

#include <cstddef>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace codecheck {

// text with every byte outside a well-formed UTF-8 sequence and every backslash written \xHH;
// UTF-8 text that holds no backslash before an x as it is.
std::string Utf8Escaped(std::string_view text);

class JsonTexts {
public:
    // json as nlohmann's dump(indent) writes it, every string and key that is not UTF-8 written
    // escaped and kept.
    std::string Dump(nlohmann::ordered_json json, int indent = -1);
    // One line for each text escaped, once however often it was written: "codecheck: not UTF-8,
    // written in JSON with \xHH for each byte outside UTF-8: beam\xE9.json"; ten texts, then how
    // many more were escaped.
    void Tell(std::ostream& err) const;

private:
    void Escape(nlohmann::ordered_json& json);
    std::string Escaped(const std::string& text);

    std::vector<std::string> escaped_;  // as written, the first ten met
    std::size_t more_ = 0;              // escapes of other texts
};

}  // namespace codecheck
