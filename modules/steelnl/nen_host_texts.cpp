#include "modules/steelnl/nen_host_texts.h"

#include <cmath>
#include <limits>

#include "hostapi/fwc/dsn_texts.h"
#include "modules/steelnl/nen_check_lines.h"
#include "modules/steelnl/nen_clause_messages.h"

CString NEN_HostText(SHORT number)
{
    return CString(DSN_MsgText(number));
}

CString NEN_ClauseText(SHORT code, bool askHostWhenUnknown)
{
    const SHORT id = MapClauseToMessageId(code);
    if (id <= 0 && !askHostWhenUnknown) return CString("?");
    return NEN_HostText(id);
}

CString NEN_MessageText(double number)
{
    const double id = std::trunc(kNenMessageTextBase + number);
    if (!std::isfinite(id) || id < std::numeric_limits<SHORT>::min() || id > std::numeric_limits<SHORT>::max()) {
        return CString();
    }
    return NEN_HostText(static_cast<SHORT>(id));
}
