#include "host/codecheck/cli/standard_output.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "platform/dynlib/never_destroyed.h"
#include "platform/text/shown_text.h"

namespace codecheck {
namespace {

// A block as C's stdio writes one to a file or a pipe.
constexpr std::size_t kBlock = 4096;

class DescriptorBuffer final : public std::streambuf {
public:
    DescriptorBuffer() : lineWise_(::isatty(STDOUT_FILENO) == 1) { Empty(); }

    // The errno of the first write that failed; 0 while none did.
    int Failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return Drain() ? traits_type::not_eof(c) : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        const std::streamsize put = std::streambuf::xsputn(text, size);
        if (lineWise_ && std::memchr(text, '\n', static_cast<std::size_t>(size))) Drain();
        return put;
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    // One place is kept for overflow's character.
    void Empty() { setp(buffer_.data(), buffer_.data() + buffer_.size() - 1); }

    // Writes what is buffered; after a write failed, nothing more is written.
    bool Drain()
    {
        const char* at = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        while (left > 0 && failure_ == 0) {
            const ssize_t written = ::write(STDOUT_FILENO, at, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                failure_ = written < 0 ? errno : EIO;
                break;
            }
            at += written;
            left -= static_cast<std::size_t>(written);
        }
        Empty();
        return failure_ == 0;
    }

    std::array<char, kBlock> buffer_{};
    bool lineWise_;
    int failure_ = 0;
};

DescriptorBuffer& Buffer()
{
    // Kept through exit: a library's teardown, or a child a module forked, may still flush std::cout.
    static platform::dynlib::NeverDestroyed<DescriptorBuffer> buffer;
    return buffer.get();
}

// Where descriptor fd leads, as a person names it: "/dev/full", "a pipe"; empty where /proc does
// not tell.
std::string Destination(int fd)
{
    char link[4096];
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(name.c_str(), link, sizeof link);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof link) return {};
    const std::string_view target(link, static_cast<std::size_t>(size));
    if (target.starts_with('/')) return platform::text::ControlEscaped(target);
    if (target.starts_with("pipe:")) return "a pipe";
    if (target.starts_with("socket:")) return "a socket";
    return {};
}

// The error of what did not go out of C's stdout or at the close of a copy of descriptor 1; 0
// when everything did. A stdout closed before codecheck began that nothing was written to is no
// failure.
int CloseFailure()
{
    if (std::fflush(stdout) != 0) return errno;
    if (std::ferror(stdout)) return EIO;
    const int copy = ::dup(STDOUT_FILENO);
    if (copy < 0) return 0;
    // Linux closes the descriptor also when close answers EINTR.
    return ::close(copy) != 0 && errno != EINTR ? errno : 0;
}

// The warnings and errors said on stderr (unbuffered: each went out as it was said, or failed
// and set the stream's error); empty when every one went out or none was said.
std::string UnwrittenMessages()
{
    std::cerr.flush();
    if (!std::cerr.bad() && std::ferror(stderr) == 0) return {};
    const std::string destination = Destination(STDERR_FILENO);
    return "the warnings and errors could not be written to stderr" +
           (destination.empty() ? "" : " (" + destination + ")");
}

}  // namespace

void TakeStandardOutput() { std::cout.rdbuf(&Buffer()); }

std::string UnwrittenOutput()
{
    std::cout.flush();
    int failure = Buffer().Failure();
    if (failure == 0) failure = CloseFailure();
    if (failure == 0) return UnwrittenMessages();
    const std::string destination = Destination(STDOUT_FILENO);
    return "the printout could not be written to stdout" + (destination.empty() ? "" : " (" + destination + ")") +
           ": " + std::strerror(failure);
}

}  // namespace codecheck
