#include "modules/steeljp/calc/result_items.h"

#include <array>
#include <cmath>

namespace steeljp {
namespace {

using R = CODE_Result;
using T = CODE_ResultText;

// `reserved17` travels twice (items 61 and 105); a reader reads it twice into the same field.
constexpr std::array<ResultItem, 188> kItems = {
    // 1-4
    &R::status, &R::eqStressSide, &R::slenderLimitChecked, &R::gridSelector,
    // 5-8
    &R::reportLamY, &R::reportLamZ, &R::governingRatio, &R::limitRatio,
    // 9-13
    &R::flags, &R::family, &R::stressState, &R::buckY, &R::buckZ,
    // 14-27
    &R::tauYHost, &R::tauZHost, &R::tauY, &R::tauZ, &R::sigNt, &R::sigN, &R::sigBy1, &R::sigBz1, &R::sigBy2,
    &R::sigBz2, &R::sigBy1Dir, &R::sigBz1Dir, &R::sigBy2Dir, &R::sigBz2Dir,
    // 28-29
    &R::cornerY, &R::cornerZ,
    // 30-32
    &R::webRatio1, &R::webRatio2, &R::lb,
    // 33
    &R::compFlange,
    // 34-48
    &R::Iw, &R::It, &R::flangeRatio1, &R::flangeRatio2, &R::flangeRatio3, &R::F, &R::reserved1, &R::E, &R::G,
    &R::Wy1, &R::Wy2, &R::Wy, &R::Wz1, &R::Wz2, &R::Wz,
    // 49
    &R::sectionCase,
    // 50-63
    &R::ufsNc, &R::ufsNt, &R::reserved15, &R::reserved16, &R::ufsMy, &R::ufsMz, &R::ufsMyMz, &R::ufsNMy,
    &R::ufsNMz, &R::ufsNMyMz, &R::ufsEq, &R::reserved17, &R::reserved19, &R::reserved20,
    // 64
    &R::shearCase,
    // 65-66
    &R::ufsQy, &R::ufsQz,
    // 67
    &R::memberCase,
    // 68-114
    &R::ufbN, &R::ufbMy, &R::ufbMyMz, &R::reserved5, &R::reserved7, &R::reserved10, &R::reserved11, &R::lamY,
    &R::lamZ, &R::lkY, &R::lkZ, &R::reserved6, &R::reserved21, &R::reserved22, &R::reserved2, &R::reserved3,
    &R::reserved4, &R::tw, &R::tf, &R::tf2, &R::reserved23, &R::reserved24, &R::shearAreaY, &R::shearAreaZ,
    &R::sigFl, &R::reserved25, &R::lamYMax, &R::lamZMax, &R::Iy, &R::Iz, &R::reserved12, &R::reserved13,
    &R::reserved14, &R::tauTorY, &R::tauTorZ, &R::webCheck, &R::flangeCheck, &R::reserved17, &R::reserved18,
    &R::reserved8, &R::reserved26, &R::reserved9, &R::webRatio, &R::flangeRatio, &R::A, &R::webRatioMax,
    &R::flangeRatioMax,
    // 115-119
    &R::codeMarkA, &R::codeMarkB, &R::shape, &R::notCheckable, &R::reserved28,
    // 120-126
    &R::divBy1, &R::divBy2, &R::divBz1, &R::divBz2, &R::tMax, &R::reserved29, &R::reserved30,
    // 127
    &R::reserved31,
    // 128-177
    &R::reserved32, &R::reserved33, &R::reserved34, &R::reserved35, &R::reserved36, &R::nuY, &R::nuZ,
    &R::reserved37, &R::reserved38, &R::reserved39, &R::reserved40, &R::reserved41, &R::reserved42,
    &R::reserved43, &R::reserved44, &R::reserved45, &R::reserved46, &R::reserved47, &R::reserved48, &R::ft,
    &R::fs, &R::fcY, &R::fcZ, &R::fbY, &R::fbZ, &R::LambdaCrit, &R::lamB, &R::eLamB, &R::pLamB, &R::C, &R::Me,
    &R::nuB, &R::sigMax, &R::sigC, &R::sigT, &R::cSigBy, &R::tSigBy, &R::cSigBz, &R::tSigBz, &R::ufbNcMy1,
    &R::ufbNcMy2, &R::ufbNtMy1, &R::ufbNtMy2, &R::ufbNcMz1, &R::ufbNcMz2, &R::fc, &R::ufbNcMyMz1,
    &R::ufbNcMyMz2, &R::ufbNtMyMz1, &R::ufbNtMyMz2,
    // 178
    &R::memberCase2,
    // 179-184
    &T::textValue1, &T::textValue2, &T::textValue3, &T::textValue4, &T::textValue5, &T::textValue6,
    // 185-188
    &T::text1, &T::text2, &T::text3, &T::text4,
};

constexpr std::size_t CountOf(std::size_t (*channel)(const ResultItem&))
{
    std::size_t count = 0;
    for (const ResultItem& item : kItems) count += channel(item);
    return count;
}

constexpr std::size_t IsLong(const ResultItem& item) { return item.index() <= 2 ? 1 : 0; }
constexpr std::size_t IsDouble(const ResultItem& item) { return item.index() == 3 || item.index() == 4 ? 1 : 0; }
constexpr std::size_t IsString(const ResultItem& item) { return item.index() == 5 ? 1 : 0; }

static_assert(CountOf(IsLong) == kResultLongCount);
static_assert(CountOf(IsDouble) == kResultDoubleCount);
static_assert(CountOf(IsString) == kResultStringCount);

}  // namespace

std::span<const ResultItem> ResultItems()
{
    return kItems;
}

bool PlainDoublesFinite(const CODE_Result& record)
{
    for (const ResultItem& item : kItems) {
        const auto* field = std::get_if<double CODE_Result::*>(&item);
        if (field != nullptr && !std::isfinite(record.**field)) return false;
    }
    return true;
}

}  // namespace steeljp
