// A steel member checked beside itself turned over about its y axis (host/testing/turned_over.h):
// either the door refuses it turned over, or each point gives the ratio and status it gives as
// written (but a point its code lays otherwise under an axial force alone). A member whose two
// ratios differ at a point reads a flange by the order the file writes it, not by its side.
#pragma once

#include <string>
#include <vector>

#include "common/modulecore/testing/hostile/run_judge.h"

namespace hostile {

// What differs between the member's run as written and its run turned over: "turned over, point 2:
// ratio 1.0639 (failed), as written 0.9429 (passed)"; none where the door refused it turned over.
std::vector<std::string> TurnedOverFaults(const Json& member, const CheckRun& asWritten, const CheckRun& turned);

}  // namespace hostile
