// The member calculation object: the member definition it reads from the bound definition object.
#include "common/codefw/co_norm_memb_calc.h"

#include <string>
#include <string_view>
#include <utility>

#include "common/codefw/adjoin_data.h"
#include "common/codefw/code_module.h"
#include "common/codefw/definition_record_read.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

// Brings the driver's member definition up to date from the bound definition object.
// PrepareDefinition hands over the member length first. It then either keeps the record held and
// refreshes only its buckling lengths, or reads the whole record anew. A full read fills a spare
// record, which is swapped with the driver's only on success; the state that depends on the record
// is then rebuilt.
constexpr LONG kAxisY = 1;
constexpr LONG kAxisZ = 2;

// Exact, case-sensitive: the same UTF-16 units (a null BSTR reads as empty).
bool SameText(BSTR a, BSTR b)
{
    return std::u16string_view(a ? a : u"", SysStringLen(a)) == std::u16string_view(b ? b : u"", SysStringLen(b));
}

}  // namespace

bool CoNormMembCalc::PrepareDefinition()
{
    if (!definition_) return true;
    double memberLength = 0.0;
    if (FAILED(definition_->GetMemberLength(&memberLength))) return false;
    driver_.SetMemberLength(memberLength);
    const bool refreshed = hooks_.definitionRefresh == DefinitionRefresh::whenRenamed;
    // UpdateMessages clears definitionRead_ when it collects messages, so the next call reads the
    // whole record even under an unchanged name.
    if (refreshed && definitionRead_ && HoldsDefinitionNamed()) return RefreshBucklingLengths(memberLength);
    return ReadDefinition(memberLength);
}

bool CoNormMembCalc::HoldsDefinitionNamed()
{
    platform::BStr name;
    if (FAILED(definition_->GetName(name.Out()))) return false;
    return IsHeldName(std::move(name));
}

bool CoNormMembCalc::IsHeldName(platform::BStr name)
{
    // ReadDefinition empties heldName_, so the first comparison after it uses the driver's UTF-8
    // name; a match keeps the BSTR for later calls.
    if (heldName_.Get()) return SameText(name.Get(), heldName_.Get());
    const std::string* held = driver_.DefinitionParts().name;
    if (!held || name.ToUtf8() != *held) return false;
    heldName_ = std::move(name);
    return true;
}

bool CoNormMembCalc::RefreshBucklingLengths(double memberLength)
{
    if (!HasMemberLength(memberLength)) return true;
    const RecordParts& parts = driver_.DefinitionParts();
    for (auto [axis, length] : {std::pair{kAxisY, parts.lengths[0]}, std::pair{kAxisZ, parts.lengths[1]}}) {
        if (!length) continue;
        double factor = 0.0;
        if (FAILED(definition_->GetLengthFactor(axis, &factor))) return false;
        // A negative factor is a multiple of the member length: -0.5 with a length of 6.0 gives
        // 3.0. Otherwise the record's length stays.
        if (factor < 0.0) *length = -factor * memberLength;
    }
    return true;
}

// The record is read into the storage of the one read before, and kept only when the whole
// read succeeded.
bool CoNormMembCalc::ReadDefinition(double memberLength)
{
    definitionRead_ = readRecord_ &&
                      ReadDefinitionRecord(definition_.Get(), definitionSource_.Get(), *readRecord_, memberLength) == 1;
    if (!definitionRead_) return false;
    driver_.SwapDefinition(readRecord_);
    heldName_.Attach(nullptr);
    // Taken before the kept factors are restored, so it reflects the record as read.
    factorGiven_ = FactorGivenOfRecord(AsConst(driver_.DefinitionParts()));
    RestoreAdjoiningFactors();
    return true;
}

void CoNormMembCalc::RestoreAdjoiningFactors()
{
    const RecordParts& parts = driver_.DefinitionParts();
    const AdjoiningTypes& adjoining = ThisModuleDefinition().adjoining;
    for (std::size_t axis = 0; axis < adjoiningFactors_.size(); ++axis) {
        const SHORT* type = parts.lengthTypes[axis];
        double* factor = parts.lengthFactors[axis];
        if (adjoiningFactors_[axis] && type && factor && IsAdjoiningType(adjoining, *type))
            *factor = *adjoiningFactors_[axis];
    }
}

}  // namespace codefw
