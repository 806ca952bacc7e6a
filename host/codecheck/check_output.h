// What `codecheck check` prints: plain text for a person, or JSON for tools. Both print each
// point as it comes, so that the printout of a long member is never held in memory.
#pragma once

#include <iosfwd>
#include <memory>

#include "host/codecheck/check_run.h"

namespace codecheck {

std::unique_ptr<CheckListener> TextPrinter(std::ostream& out);
// The JSON document is the one nlohmann's dump(2) writes of the whole run: {"code", "member",
// "memberLength", "units", "points": [...], "messages", "passed"}; each point carries its place and
// forces as the text does, and for a module of deflection checks its "deflections"; for a module
// checked through a factory export its "state", and with --items its "items" (each with
// "active"), "profileLines", "materialLines" (when there are any) and "dialog"; a message with a
// kind is {"text", "kind": "note" or "stopped"}, one without is its text.
std::unique_ptr<CheckListener> JsonPrinter(std::ostream& out);

}  // namespace codecheck
