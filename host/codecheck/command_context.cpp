#include "host/codecheck/command_context.h"

#include <ostream>

#include "host/codecheck/exit_codes.h"

namespace codecheck {

int Fail(const CommandContext& context, const std::string& message)
{
    context.err << "codecheck: " << message << '\n';
    return kExitError;
}

}  // namespace codecheck
