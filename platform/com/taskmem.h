// Task allocator: memory handed across an interface and freed by the receiver.
#pragma once

#include "platform/com/types.h"

void* CoTaskMemAlloc(SIZE_T size);
void CoTaskMemFree(void* block);
