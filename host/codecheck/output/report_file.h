// The file --report-file names, written once the member's report is whole. A name that leads to
// codecheck's own stdout or stderr (/dev/stdout, /proc/self/fd/1, the log's own name) is written
// through that descriptor after the printout, so that a log appended to keeps every line; any
// other file as platform::registry::WriteWholeFile writes it.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>

namespace codecheck {

class ReportFile {
public:
    explicit ReportFile(std::string path) : path_(std::move(path)) {}

    // The report written to its file, or kept for End where the file is stdout or stderr. Throws
    // std::runtime_error naming the file where it cannot be written.
    void Write(std::string text);
    // Once the printout is done: out flushed, then a report kept written through its descriptor.
    // Throws as Write does.
    void End(std::ostream& out);

private:
    std::string path_;
    int descriptor_ = -1;  // stdout's or stderr's, where the report waits for End
    std::string kept_;
};

}  // namespace codecheck
