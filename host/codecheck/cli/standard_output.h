// codecheck's stdout. What std::cout prints goes to descriptor 1 through a buffer of codecheck's
// own, which keeps the error of the first write that failed (a full disk, /dev/full, a pipe whose
// reader left while SIGPIPE is ignored) and writes nothing after it, so that the end of the
// process can ask whether the printout went out whole: one that did not is no success.
#pragma once

#include <string>

namespace codecheck {

// From now on std::cout writes through that buffer: in blocks, line by line to a terminal.
void TakeStandardOutput();

// Flushes std::cout and C's stdout, and closes a copy of descriptor 1, where a file system tells
// of a write it could not make after it took it (NFS). Empty when everything printed went out,
// the warnings and errors on stderr included; else what could not be written and why: "the
// printout could not be written to stdout (/dev/full): No space left on device", "the warnings
// and errors could not be written to stderr (/dev/full)".
std::string UnwrittenOutput();

}  // namespace codecheck
