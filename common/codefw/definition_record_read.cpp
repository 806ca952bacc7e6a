/*
 * Fetches a definition object's record by one of two routes: a direct copy when a record source is
 * given, otherwise a save into a new stream that the record then reads. The direct route
 * afterwards treats the name and the relative lengths as the stream route would, so that both end
 * alike.
 */
#include "common/codefw/definition_record_read.h"

#include <string>

#include "common/modulecore/data_stream_io.h"
#include "platform/com/bstr.h"
#include "platform/text/ascii_run.h"

namespace codefw {
namespace {

// The name as a stream hands it back: through UTF-16 and back, which only text beyond ASCII
// can change.
void AsStreamed(std::string& name)
{
    if (platform::text::AsciiPrefix(name) == name.size()) return;
    platform::BStr(name).ToUtf8(name);
}

}  // namespace

platform::ComPtr<IDefinitionRecordSource> RecordSourceOf(IQDsnMembDef* definition)
{
    platform::ComPtr<IDefinitionRecordSource> source;
    // A failed query yields null, which ReadDefinitionRecord takes as the sign to use the stream.
    if (!definition || FAILED(definition->QueryInterface(IDefinitionRecordSource::iid, source.OutVoid()))) source.Reset();
    return source;
}

int ReadDefinitionRecord(IQDsnMembDef* definition, IDefinitionRecordSource* source, DefinitionRecord& record,
                         double memberLength)
{
    if (source) {
        // A failed copy ends the read here; the stream is not tried as a second way.
        if (FAILED(source->CopyRecord(&record))) return 0;
        if (std::string* name = record.Parts().name) AsStreamed(*name);
        record.ResolveRelativeLengths(memberLength);
        return 1;
    }
    if (!definition) return 0;
    platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!stream || FAILED(definition->Save(stream.Get()))) return 0;
    return record.Read(stream.Get(), memberLength, {});
}

}  // namespace codefw
