#include "host/codecheck/cli/command_context.h"

#include <ostream>

#include "host/codecheck/cli/exit_codes.h"
#include "platform/text/shown_text.h"

namespace codecheck {

int Fail(const CommandContext& context, const std::string& message)
{
    context.err << "codecheck: " << platform::text::ControlEscaped(message) << '\n';
    return kExitError;
}

}  // namespace codecheck
