#include "host/codecheck/read/member_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/objects/json_nesting.h"
#include "host/objects/member_json.h"

namespace codecheck {
namespace {

using Json = nlohmann::json;

// Takes every value and stops at the first fault, keeping where it was.
class FaultFinder : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        found = true;
        end = position;
        return false;
    }

    bool found = false;
    std::size_t end = 0;  // characters read up to and with the one the parser gave up at
};

bool OnlySpace(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// "'}'", or the byte's number for one that does not print.
std::string CharacterText(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (std::isprint(c)) return std::string("'") + text[at] + "'";
    return "the byte " + std::to_string(c);
}

// The file's status, where the user may read it. A file the user may not read, or in a folder the
// user may not enter, is said as such: the host's reader would take it for an empty file or for
// one that is not regular.
struct stat ReadableStatus(const std::string& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) throw std::runtime_error(file + ": no such file");
        throw std::runtime_error(file + ": cannot be read: " + std::strerror(error));
    }
    if (!S_ISREG(status.st_mode)) return status;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw std::runtime_error(file + ": cannot be read: " + std::strerror(error));
    }
    ::close(fd);
    return status;
}

std::string ReadText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string JsonFault(std::string_view text)
{
    FaultFinder finder;
    Json::sax_parse(text, &finder);
    if (!finder.found) return {};
    // The parser counts the end of the text as one more character read.
    const bool atEnd = finder.end > text.size() || finder.end == 0;
    if (atEnd) return host::LineAndColumn(text, text.size()) + ": the text ends before the JSON is complete";
    // The character at which the parser gave up is the last it read.
    const std::size_t at = finder.end - 1;
    return host::LineAndColumn(text, at) + ": " + CharacterText(text, at) + " is not what JSON allows there";
}

host::MemberModel ReadMemberFile(const std::string& file)
{
    const struct stat status = ReadableStatus(file);
    const bool regular = S_ISREG(status.st_mode);
    if (regular && status.st_size == 0) throw std::runtime_error(file + ": the file is empty");
    try {
        return host::LoadMemberFile(file);
    } catch (const host::MemberFileError&) {
        // The host's words stand for a file it did not read: not regular, or too large.
        if (!regular || static_cast<std::uintmax_t>(status.st_size) > host::kMemberFileSizeLimit) throw;
        const std::string text = ReadText(file);
        if (OnlySpace(text)) throw std::runtime_error(file + ": the file is empty (white space only)");
        const std::string fault = JsonFault(text);
        if (fault.empty()) throw;
        throw std::runtime_error(file + ": not valid JSON at " + fault);
    }
}

}  // namespace codecheck
