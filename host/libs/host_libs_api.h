// What the shared core of the host library stand-ins shows outside itself: the test-facing
// functions, and the internal ones the three export libraries forward to. Everything else in
// it, the records' and call logs' code included, stays hidden.
#pragma once

#define HOST_LIBS_API __attribute__((visibility("default")))
