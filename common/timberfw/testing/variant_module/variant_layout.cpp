/*
 * Lays out the variant's record as one flat table of 14 fields cut into four consecutive blocks:
 * two status fields, nine doubles, two flags and one text. Each block starts where the one before
 * it ends, so the table's order and the block counts have to change together, and the static
 * assertions stop the build when they part. The stream takes the blocks in an order of its own,
 * the same for writing and reading.
 */
#include "common/timberfw/testing/variant_module/variant_layout.h"

#include <array>

namespace timberfw_variant {
namespace {

using timberfw::RecordBlock;
using timberfw::RecordField;
using R = timberfw::EC5_CalcRecord;

template <auto Member>
constexpr RecordField VariantField = modulecore::Field<R, Member>();

constexpr std::array<RecordField, 14> kVariantLayoutFields = {
    VariantField<&R::ForceCase>,  VariantField<&R::CheckFlags>, VariantField<&R::MaxRatio>,
    VariantField<&R::RatioLimit>, VariantField<&R::KCrit>,      VariantField<&R::TauTorYd>,
    VariantField<&R::TauTorZd>,   VariantField<&R::KlLength>,   VariantField<&R::KShape>,
    VariantField<&R::KmAlf>,      VariantField<&R::RatioLatBuckComp>, VariantField<&R::SlendernessExceeded>,
    VariantField<&R::IsFire>,
    modulecore::Field<R, &R::Messages, &timberfw::EC5_Messages::CaseTextFinY>(),
};
constexpr RecordBlock kVariantStatus{0, 2};
// Begins at index 2 and covers entries 2 to 10, MaxRatio to RatioLatBuckComp; the flags then take
// 11 and 12 and the text 13.
constexpr RecordBlock kVariantValues = timberfw::After(kVariantStatus, kVariantDoubles);
constexpr RecordBlock kVariantFlags = timberfw::After(kVariantValues, 2);
constexpr RecordBlock kVariantText = timberfw::After(kVariantFlags, 1);
static_assert(kVariantText.first + kVariantText.count == kVariantLayoutFields.size());
static_assert(timberfw::OneChannel(kVariantLayoutFields, kVariantStatus) &&
              timberfw::OneChannel(kVariantLayoutFields, kVariantValues) &&
              timberfw::OneChannel(kVariantLayoutFields, kVariantFlags) &&
              timberfw::OneChannel(kVariantLayoutFields, kVariantText));

// The doubles go ahead of the status here, unlike in the table. Reading reuses this array, so a
// change moves both directions together.
constexpr std::array kVariantWriteOrder = {kVariantValues, kVariantStatus, kVariantFlags, kVariantText};
constexpr std::array kVariantReadOrder = kVariantWriteOrder;
// Its shape factor starts at 1.2 and it allows 0.95.
constexpr std::array kVariantStarts = {timberfw::RecordStart{&R::KShape, 1.2},
                                       timberfw::RecordStart{&R::RatioLimit, 0.95}};

constexpr timberfw::RecordLayout kVariantLayout{.fields = kVariantLayoutFields,
                                                .writeOrder = kVariantWriteOrder,
                                                .readOrder = kVariantReadOrder,
                                                .starts = kVariantStarts};

}  // namespace

const timberfw::RecordLayout& VariantRecordLayout() { return kVariantLayout; }

}  // namespace timberfw_variant
