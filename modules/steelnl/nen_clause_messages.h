// The host message numbers of the clause codes that the check library writes into a check
// line's three clause fields.
#pragma once

#include "platform/com/types.h"

// The host text number of a clause code, 0 for a code without text.
SHORT MapClauseToMessageId(SHORT code);
