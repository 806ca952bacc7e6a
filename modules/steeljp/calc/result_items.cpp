/*
 * Holds the table that fixes which field of the results record travels at which place in the
 * stream. Writer and reader both walk the span from ResultItems, so the order of the entries is
 * the stream format: moving, adding or dropping one changes how an already stored record is read.
 * The compile-time checks tie the table to the counts declared in the header. The list of doubles
 * that PlainDoublesFinite tests is derived from the same table, so a new plain double needs no
 * second list.
 */
#include "modules/steeljp/calc/result_items.h"

#include <array>

#include "common/modulecore/stream_fields.h"

namespace steeljp {
namespace {

using R = CODE_Result;
using T = CODE_ResultText;

// Makes the item for a field lying directly in the record. No channel is named, so it follows from
// the field itself.
template <auto Field>
constexpr ResultItem F = modulecore::Field<R, Field>();
// The text block carries the point selection as raw bits: no number to check.
template <auto Field>
constexpr ResultItem Text = modulecore::UncheckedField<R, &R::text, Field>();

// `reserved17` travels twice (items 61 and 105); a reader reads it twice into the same field.
constexpr std::array<ResultItem, 188> kItems = {
    // 1-4
    F<&R::status>, F<&R::eqStressSide>, F<&R::slenderLimitChecked>, F<&R::gridSelector>,
    // 5-8
    F<&R::reportLamY>, F<&R::reportLamZ>, F<&R::governingRatio>, F<&R::limitRatio>,
    // 9-13
    F<&R::flags>, F<&R::family>, F<&R::stressState>, F<&R::buckY>, F<&R::buckZ>,
    // 14-27
    F<&R::tauYHost>, F<&R::tauZHost>, F<&R::tauY>, F<&R::tauZ>, F<&R::sigNt>, F<&R::sigN>, F<&R::sigBy1>,
    F<&R::sigBz1>, F<&R::sigBy2>, F<&R::sigBz2>, F<&R::sigBy1Dir>, F<&R::sigBz1Dir>, F<&R::sigBy2Dir>,
    F<&R::sigBz2Dir>,
    // 28-29
    F<&R::cornerY>, F<&R::cornerZ>,
    // 30-32
    F<&R::webRatio1>, F<&R::webRatio2>, F<&R::lb>,
    // 33
    F<&R::compFlange>,
    // 34-48
    F<&R::Iw>, F<&R::It>, F<&R::flangeRatio1>, F<&R::flangeRatio2>, F<&R::flangeRatio3>, F<&R::F>, F<&R::reserved1>,
    F<&R::E>, F<&R::G>, F<&R::Wy1>, F<&R::Wy2>, F<&R::Wy>, F<&R::Wz1>, F<&R::Wz2>, F<&R::Wz>,
    // 49
    F<&R::sectionCase>,
    // 50-63
    F<&R::ufsNc>, F<&R::ufsNt>, F<&R::reserved15>, F<&R::reserved16>, F<&R::ufsMy>, F<&R::ufsMz>, F<&R::ufsMyMz>,
    F<&R::ufsNMy>, F<&R::ufsNMz>, F<&R::ufsNMyMz>, F<&R::ufsEq>, F<&R::reserved17>, F<&R::reserved19>,
    F<&R::reserved20>,
    // 64
    F<&R::shearCase>,
    // 65-66
    F<&R::ufsQy>, F<&R::ufsQz>,
    // 67
    F<&R::memberCase>,
    // 68-114
    F<&R::ufbN>, F<&R::ufbMy>, F<&R::ufbMyMz>, F<&R::reserved5>, F<&R::reserved7>, F<&R::reserved10>,
    F<&R::reserved11>, F<&R::lamY>, F<&R::lamZ>, F<&R::lkY>, F<&R::lkZ>, F<&R::reserved6>, F<&R::reserved21>,
    F<&R::reserved22>, F<&R::reserved2>, F<&R::reserved3>, F<&R::reserved4>, F<&R::tw>, F<&R::tf>, F<&R::tf2>,
    F<&R::reserved23>, F<&R::reserved24>, F<&R::shearAreaY>, F<&R::shearAreaZ>, F<&R::sigFl>, F<&R::reserved25>,
    F<&R::lamYMax>, F<&R::lamZMax>, F<&R::Iy>, F<&R::Iz>, F<&R::reserved12>, F<&R::reserved13>, F<&R::reserved14>,
    F<&R::tauTorY>, F<&R::tauTorZ>, F<&R::webCheck>, F<&R::flangeCheck>, F<&R::reserved17>, F<&R::reserved18>,
    F<&R::reserved8>, F<&R::reserved26>, F<&R::reserved9>, F<&R::webRatio>, F<&R::flangeRatio>, F<&R::A>,
    F<&R::webRatioMax>, F<&R::flangeRatioMax>,
    // 115-119
    F<&R::codeMarkA>, F<&R::codeMarkB>, F<&R::shape>, F<&R::notCheckable>, F<&R::reserved28>,
    // 120-126
    F<&R::divBy1>, F<&R::divBy2>, F<&R::divBz1>, F<&R::divBz2>, F<&R::tMax>, F<&R::reserved29>, F<&R::reserved30>,
    // 127
    F<&R::reserved31>,
    // 128-177
    F<&R::reserved32>, F<&R::reserved33>, F<&R::reserved34>, F<&R::reserved35>, F<&R::reserved36>, F<&R::nuY>,
    F<&R::nuZ>, F<&R::reserved37>, F<&R::reserved38>, F<&R::reserved39>, F<&R::reserved40>, F<&R::reserved41>,
    F<&R::reserved42>, F<&R::reserved43>, F<&R::reserved44>, F<&R::reserved45>, F<&R::reserved46>,
    F<&R::reserved47>, F<&R::reserved48>, F<&R::ft>, F<&R::fs>, F<&R::fcY>, F<&R::fcZ>, F<&R::fbY>, F<&R::fbZ>,
    F<&R::LambdaCrit>, F<&R::lamB>, F<&R::eLamB>, F<&R::pLamB>, F<&R::C>, F<&R::Me>, F<&R::nuB>, F<&R::sigMax>,
    F<&R::sigC>, F<&R::sigT>, F<&R::cSigBy>, F<&R::tSigBy>, F<&R::cSigBz>, F<&R::tSigBz>, F<&R::ufbNcMy1>,
    F<&R::ufbNcMy2>, F<&R::ufbNtMy1>, F<&R::ufbNtMy2>, F<&R::ufbNcMz1>, F<&R::ufbNcMz2>, F<&R::fc>,
    F<&R::ufbNcMyMz1>, F<&R::ufbNcMyMz2>, F<&R::ufbNtMyMz1>, F<&R::ufbNtMyMz2>,
    // 178
    F<&R::memberCase2>,
    // 179-184
    Text<&T::textValue1>, Text<&T::textValue2>, Text<&T::textValue3>, Text<&T::textValue4>, Text<&T::textValue5>,
    Text<&T::textValue6>,
    // 185-188
    Text<&T::text1>, Text<&T::text2>, Text<&T::text3>, Text<&T::text4>,
};

// 22 longs, 162 doubles and 4 strings add up to the 188 entries of the table. A field whose type
// change moves it to another channel stops the build here, before a stream with shifted items can
// be written.
static_assert(modulecore::CountInChannel<R>(kItems, STREAM_CHANNEL_LONGS) == kResultLongCount);
static_assert(modulecore::CountInChannel<R>(kItems, STREAM_CHANNEL_DOUBLES) == kResultDoubleCount);
static_assert(modulecore::CountInChannel<R>(kItems, STREAM_CHANNEL_STRINGS) == kResultStringCount);
static_assert(modulecore::CountInChannel<R>(kItems, 0) == 0);  // no lists

// The doubles of the plain fields, each once (reserved17 travels twice): every one but the
// text block's is checked.
constexpr std::size_t kCheckedDoubleCount = modulecore::CountCheckedNumbers<R>(kItems);
// 162 doubles less the 6 textValue items and the second trip of reserved17 leave 155. If another
// double is streamed twice or the text block gains one, these subtractions must change with it.
static_assert(kCheckedDoubleCount == kResultDoubleCount - 6 - 1);
static_assert(modulecore::OnlyOwnNumbersChecked<R>(kItems));
// Built at compile time and passed on as a template argument, so the check walks a fixed list
// instead of sorting through the items on each call.
constexpr auto kCheckedDoubles = modulecore::CheckedNumbers<R, kCheckedDoubleCount>(kItems);

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers need no
// copy.
std::span<const ResultItem> ResultItems()
{
    return kItems;
}

// A single NaN or infinity among the checked doubles makes the answer false. The textValue doubles
// have to stay out because integers packed into a double can happen to form a NaN pattern while
// the selection they carry is perfectly valid.
bool PlainDoublesFinite(const CODE_Result& record)
{
    return modulecore::NumbersFinite<kCheckedDoubles>(record);
}

}  // namespace steeljp
