/*
 * Writes call arguments for a log, keeping a null text (null) distinct from an empty one ("").
 */
#include "host/libs/call_args.h"

namespace host::libs {

std::string ArgText(const TextArg& arg)
{
    return arg.text == nullptr ? "null" : "\"" + std::string(arg.text) + "\"";
}

std::string ArgText(const PointerArg& arg)
{
    return arg.pointer == nullptr ? "null" : "set";
}

}  // namespace host::libs
