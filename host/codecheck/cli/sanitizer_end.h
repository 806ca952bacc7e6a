// What a sanitizer's own exit handlers do at the end of a process, for a process that ends with
// _exit, which runs none: the statistics the address sanitizer's "atexit" option asks for, and the
// leak check. Nothing without a sanitizer.
#pragma once

namespace codecheck {

void EndSanitizers();

}  // namespace codecheck
