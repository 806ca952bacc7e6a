#include "platform/com/taskmem.h"

#include <cstdlib>

// A zero-byte request still answers a block of its own, as on Windows.
void* CoTaskMemAlloc(SIZE_T size) { return std::malloc(size ? size : 1); }

void CoTaskMemFree(void* block) { std::free(block); }
