// A file a person names for a program to write (a report), written where the name leads while
// nothing else is lost: not the file behind the program's own output, not a link, not a file
// the person may not write, not the other names of a file.
#pragma once

#include <string>
#include <string_view>

namespace platform::registry {

// STDOUT_FILENO or STDERR_FILENO where path names the very file that descriptor writes to,
// however it is named (/dev/stdout, /proc/self/fd/1, a link, the log's own name); else -1.
int StandardDescriptorNamed(const std::string& path);

// Why a named file was not written.
struct NamedFileFailure {
    int error = 0;       // an errno; 0: written
    std::string folder;  // the folder that could not take the new file, where it is the cause
};

// Writes text as the whole file path names. A regular file with one name is replaced as
// ReplaceFile does (the temporary flushed and renamed over it, so that a write that fails leaves
// it as it was), keeping its owner and permissions; where its folder cannot take the temporary or
// the temporary cannot take the file's owner, and where the file has other names (hard links),
// it is written in place instead, so that owner, permissions and every name stay. A symbolic
// link is kept and the file it leads to written, made where it is none yet. A file the person may
// not write is refused (EACCES), as the shell's `>` refuses it. A device or pipe is written in
// place. The caller writes a path that names its own stdout or stderr through that descriptor.
NamedFileFailure WriteWholeFile(const std::string& path, std::string_view text);

}  // namespace platform::registry
