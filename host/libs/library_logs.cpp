/*
 * Holds one call log per library, built on first use and shared by its callers.
 */
#include "host/libs/library_logs.h"

namespace host::libs {

CallLog& DsnLog()
{
    static CallLog log;
    return log;
}

CallLog& DsndLog()
{
    static CallLog log;
    return log;
}

CallLog& Dsnq2Log()
{
    static CallLog log;
    return log;
}

}  // namespace host::libs
