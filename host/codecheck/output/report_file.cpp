/*
 * Turns a finished report into output by one of two routes, chosen from the path: straight to a
 * file, or held in memory until the printout has ended. Write must run before End, since
 * descriptor_ and kept_ carry the waiting text between them.
 */
#include "host/codecheck/output/report_file.h"

#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "platform/registry/file_contents.h"
#include "platform/registry/named_file.h"

namespace codecheck {
namespace {

std::runtime_error Unwritten(const std::string& path, const platform::registry::NamedFileFailure& failure)
{
    const std::string folder = failure.folder.empty() ? "" : "its folder '" + failure.folder + "' takes no new file: ";
    return std::runtime_error("cannot write the report file '" + path + "': " + folder + std::strerror(failure.error));
}

}  // namespace

void ReportFile::Write(std::string text)
{
    descriptor_ = platform::registry::StandardDescriptorNamed(path_);
    if (descriptor_ >= 0) {
        kept_ = std::move(text);
        return;
    }
    const platform::registry::NamedFileFailure failure = platform::registry::WriteWholeFile(path_, text);
    if (failure.error != 0) throw Unwritten(path_, failure);
}

void ReportFile::End(std::ostream& out)
{
    if (descriptor_ < 0) return;
    // What codecheck printed goes out first, stdout's buffers and C's alike.
    out.flush();
    std::fflush(nullptr);
    // Reset before the write, so that another End returns at once instead of writing the report
    // twice, even where this write throws.
    const int descriptor = std::exchange(descriptor_, -1);
    if (const int error = platform::registry::WriteAll(descriptor, kept_)) throw Unwritten(path_, {error, {}});
}

}  // namespace codecheck
