#include <ostream>

#include "host/memberrun/check_run.h"
#include "platform/text/shown_text.h"

namespace codecheck {

void SayWarning(const CheckOptions& options, const std::string& text)
{
    if (options.err)
        *options.err << "codecheck: warning: " << platform::text::ControlEscaped(options.file + ": " + text) << '\n';
    if (options.warnings) options.warnings->push_back(text);
}

}  // namespace codecheck
