/*
 * Writes and reads the longs that open a definition stream and tell its format version, with
 * unmarked data taken as version 1.
 */
#include "common/codefw/definition_stream.h"

namespace codefw {

void WriteDefinitionVersion(modulecore::StreamWriter& writer, LONG version)
{
    writer.Long(kDefinitionVersionMark).Long(version);
}

bool ReadDefinitionVersion(modulecore::StreamReader& reader, HostDataStream* stream, LONG& version)
{
    version = 1;
    LONG first = 0;
    if (!reader.Long(first).ok()) return false;
    if (first == kDefinitionVersionMark) return reader.Long(version).ok();
    // The long just read is already record data, so the next read must meet it again.
    return SUCCEEDED(stream->Seek(STREAM_CHANNEL_LONGS, 0));
}

}  // namespace codefw
