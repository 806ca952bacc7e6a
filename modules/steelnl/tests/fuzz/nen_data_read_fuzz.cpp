// Fuzz target of the NEN results record in its archive: the input is the archive's bytes.
//
// Besides the sanitizers' faults it finds a failed load that changed the record, and a good
// load that did not read exactly the record's bytes or does not store back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "modules/steelnl/nen_results_data.h"
#include "platform/testing/fuzz/fuzz_require.h"
#include "platform/text/archive.h"

namespace {

using fuzzing::Require;

// A record unlike a reset one, with point flags, which are never archived.
NEN_ResultsData Kept()
{
    NEN_ResultsData record;
    record.SectionClass = 3;
    record.LineCount = 2;
    record.LineRatio[1] = 0.75;
    record.PointLoadedFlags[0] = 1;
    record.Reserved = 4;
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const BYTE> bytes(data, size);
    CArchive in(bytes);
    NEN_ResultsData record = Kept();
    record.Serialize(in);
    if (!in.IsGood()) {
        Require(size < NEN_Data::kArchiveSize);
        const NEN_ResultsData kept = Kept();
        Require(static_cast<const NEN_DataFields&>(record) == kept);
        return 0;
    }
    Require(size - in.Remaining() == NEN_Data::kArchiveSize);
    Require(record.PointLoadedFlags == Kept().PointLoadedFlags);
    CArchive out;
    record.Serialize(out);
    const std::span<const BYTE> read = bytes.first(NEN_Data::kArchiveSize);
    Require(out.Bytes().size() == read.size() && std::equal(read.begin(), read.end(), out.Bytes().begin()));
    return 0;
}
