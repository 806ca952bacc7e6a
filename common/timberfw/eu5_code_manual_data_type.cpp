#include "common/timberfw/eu5_code_manual_data_type.h"

#include "common/membdef/packed_definition.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/data_stream_io.h"
#include "common/modulecore/own_object.h"
#include "common/timberfw/code_service_exchange.h"
#include "common/timberfw/data_stream_image.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {
namespace {

void LoadPacked(MEMB_Definition& record)
{
    const auto object = modulecore::CreateOwnObject<IQDsnMembDef>(ThisModule(), modulecore::ClassRole::MembDef);
    const platform::ComPtr<HostDataStream> stream = modulecore::CreateDataStream();
    if (!object || !stream) return;
    // The bounded read refuses a count or length that runs past the block before anything is
    // allocated for it.
    DataStreamImage image;
    if (!membdef::ReadPackedImage(record, image)) return;
    if (!WriteStreamImage(image, stream.Get()) || FAILED(object->Load(stream.Get()))) return;
    if (CodeService_ReadMember(object.Get(), record)) record.CodeId = ThisModuleDefinition().codeId;
}

}  // namespace

// Called from the host's dialog: nothing thrown may leave it.
void Eu5CodeManualDataType::LoadPackedDefinition(MEMB_Definition* definition)
{
    if (!definition) return;
    modulecore::GuardedCall(0, [definition] {
        LoadPacked(*definition);
        return 0;
    });
}

}  // namespace timberfw
