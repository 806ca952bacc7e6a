#include "modules/woodpol/calc/pn_result_stream.h"

#include "common/codefw/calc/point_selection.h"
#include "common/codefw/not_checkable.h"
#include "common/modulecore/record_reset.h"
#include "common/modulecore/stream_fields.h"

namespace woodpol {
namespace {

using PnRes = CODE_Result;
using PnText = CODE_ResultText;
using PnRow = modulecore::ResetRow<PnRes>;

// Two ints of the selection, from index Low, as the 8 bytes of one double. The field's storage is
// the first int: no number of its own, so the finiteness test passes over it.
template <std::size_t Low>
constexpr modulecore::RecordField<PnRes> SelectionPairField()
{
    modulecore::RecordField<PnRes> field = modulecore::UncheckedField<PnRes, &PnRes::Text, &PnText::Selection, Low>();
    field.kind = modulecore::FieldKind::Double;
    field.read = [](modulecore::StreamReader& reader, PnRes& record) {
        double packed = 0.0;
        reader.Double(packed);
        if (!reader.ok()) return;
        const auto pair = codefw::UnpackPair(packed);
        record.Text.Selection[Low] = pair[0];
        record.Text.Selection[Low + 1] = pair[1];
    };
    field.write = [](modulecore::StreamWriter& writer, const PnRes& record) {
        writer.Double(codefw::PackPair(record.Text.Selection[Low], record.Text.Selection[Low + 1]));
    };
    return field;
}

// Rows: a field the reset gives its start value (Pn), a 16-bit one that must fit its width when
// read (PnShort), and the text block, which the reset keeps (PnKeep, PnPair).
template <auto Member>
constexpr PnRow Pn = modulecore::Resetting<PnRes, Member>(modulecore::Field<PnRes, Member>());
template <auto Member>
constexpr PnRow PnShort = modulecore::Resetting<PnRes, Member>(modulecore::ExactShortField<PnRes, Member>());
template <auto Member>
constexpr PnRow PnKeep = modulecore::Kept<PnRes>(modulecore::Field<PnRes, &PnRes::Text, Member>());
template <std::size_t Low>
constexpr PnRow PnPair = modulecore::Kept<PnRes>(SelectionPairField<Low>());

// The fields in the writer's interleaving; each channel receives its own in the record's order.
constexpr PnRow kPnRows[] = {
    // long 1, doubles 1-4, long 2
    Pn<&PnRes::Status>, Pn<&PnRes::LambdaYCopy>, Pn<&PnRes::LambdaZCopy>, Pn<&PnRes::Ratio>, Pn<&PnRes::LimitRatio>,
    Pn<&PnRes::Flags>,
    // doubles 5-58
    Pn<&PnRes::TauY>, Pn<&PnRes::TauZ>, Pn<&PnRes::Reserved1>, PnKeep<&PnText::DeflectionStates>, Pn<&PnRes::SigmaT>,
    Pn<&PnRes::SigmaC>, Pn<&PnRes::SigmaMy1>, Pn<&PnRes::SigmaMz1>, Pn<&PnRes::SigmaMy2>, Pn<&PnRes::SigmaMz2>,
    Pn<&PnRes::McritLT>, Pn<&PnRes::SigmaMcrit>, Pn<&PnRes::Reserved3>, Pn<&PnRes::BetaC>, Pn<&PnRes::KY>,
    Pn<&PnRes::KZ>, Pn<&PnRes::Kc>, Pn<&PnRes::KcY>, Pn<&PnRes::KcZ>, Pn<&PnRes::LengthY>, Pn<&PnRes::LengthZ>,
    Pn<&PnRes::BucklingLengthY>, Pn<&PnRes::BucklingLengthZ>, Pn<&PnRes::ConnectorSpacingY>,
    Pn<&PnRes::ConnectorSpacingZ>, Pn<&PnRes::LambdaY>, Pn<&PnRes::LambdaZ>, Pn<&PnRes::LambdaRelM>,
    Pn<&PnRes::LengthLT>, Pn<&PnRes::SigmaCritY>, Pn<&PnRes::SigmaCritZ>, Pn<&PnRes::LambdaRelY>,
    Pn<&PnRes::LambdaRelZ>, Pn<&PnRes::Kcrit>, Pn<&PnRes::Kmod>, Pn<&PnRes::KhY>, Pn<&PnRes::KhZ>, Pn<&PnRes::KhT>,
    Pn<&PnRes::Km>, Pn<&PnRes::FtD>, Pn<&PnRes::FcD>, Pn<&PnRes::FmYD>, Pn<&PnRes::FmZD>, Pn<&PnRes::FvD>,
    Pn<&PnRes::GovSigmaMy>, Pn<&PnRes::GovSigmaMz>, Pn<&PnRes::RatioAxial>, Pn<&PnRes::RatioSection>,
    Pn<&PnRes::RatioMember>, Pn<&PnRes::RatioBendingY>, Pn<&PnRes::RatioShearZ>, Pn<&PnRes::RatioShearY>,
    Pn<&PnRes::Wy>, Pn<&PnRes::Wz>,
    // longs 3-10
    Pn<&PnRes::MessagesRecorded>, PnShort<&PnRes::SlendernessExceeded>, PnShort<&PnRes::BucklingY>,
    PnShort<&PnRes::BucklingZ>, PnShort<&PnRes::LastPickIndex>, PnShort<&PnRes::StressCase>,
    PnShort<&PnRes::SectionCandidate>, PnShort<&PnRes::MemberCandidate>,
    // doubles 59-81
    Pn<&PnRes::RatioTaper1>, Pn<&PnRes::RatioTaper2>, Pn<&PnRes::RatioTaper>, Pn<&PnRes::RatioCurve1>,
    Pn<&PnRes::RatioCurve2>, Pn<&PnRes::SigmaTaperStraight>, Pn<&PnRes::SigmaTaperEdge>, Pn<&PnRes::SigmaCurve1>,
    Pn<&PnRes::SigmaCurve2>, Pn<&PnRes::FmAlphaCD>, Pn<&PnRes::FmAlphaTD>, Pn<&PnRes::Fc90D>, Pn<&PnRes::Ft90D>,
    Pn<&PnRes::KSys>, Pn<&PnRes::CurveKvol>, Pn<&PnRes::CurveKr>, Pn<&PnRes::CurveKl>, Pn<&PnRes::CurveKp>,
    Pn<&PnRes::CurveKdis>, Pn<&PnRes::TaperAngle>, Pn<&PnRes::CurveInput1>, Pn<&PnRes::CurveInput2>,
    Pn<&PnRes::CurveInput3>,
    // longs 11-19
    PnShort<&PnRes::FireCase>, PnShort<&PnRes::FireSide3>, PnShort<&PnRes::FireSide1>, PnShort<&PnRes::FireSide2>,
    PnShort<&PnRes::FireSide4>, PnShort<&PnRes::FireMethod>, PnShort<&PnRes::FireRounding>,
    PnShort<&PnRes::FireUserRate>, PnShort<&PnRes::FireGapFilled>,
    // doubles 82-125
    Pn<&PnRes::FireRateUser>, Pn<&PnRes::FireDuration>, Pn<&PnRes::CornerRadius>, Pn<&PnRes::CharDepthEff>,
    Pn<&PnRes::FirePerimeter>, Pn<&PnRes::CharRateN>, Pn<&PnRes::CharRate0>, Pn<&PnRes::CharDepth>,
    Pn<&PnRes::ResWidth>, Pn<&PnRes::ResDepth>, Pn<&PnRes::ResArea>, Pn<&PnRes::ResShearAreaY>,
    Pn<&PnRes::ResShearAreaZ>, Pn<&PnRes::ResGap>, Pn<&PnRes::ResPiece1>, Pn<&PnRes::ResPiece2>,
    Pn<&PnRes::ResWidthMember>, Pn<&PnRes::ResDepthMember>, Pn<&PnRes::ResAreaMember>, Pn<&PnRes::ResGapMember>,
    Pn<&PnRes::ResPiece1Member>, Pn<&PnRes::ResPiece2Member>, Pn<&PnRes::ResIy>, Pn<&PnRes::ResIz>,
    Pn<&PnRes::ResDistY1>, Pn<&PnRes::ResDistY2>, Pn<&PnRes::ResDistZ1>, Pn<&PnRes::ResDistZ2>,
    Pn<&PnRes::ResIyMember>, Pn<&PnRes::ResIzMember>, Pn<&PnRes::ResDistY1Member>, Pn<&PnRes::ResDistY2Member>,
    Pn<&PnRes::ResDistZ1Member>, Pn<&PnRes::ResDistZ2Member>, Pn<&PnRes::KmodFiC>, Pn<&PnRes::KmodFiT>,
    Pn<&PnRes::KmodFiM>, Pn<&PnRes::Kfi>, PnPair<0>, PnPair<2>, PnKeep<&PnText::DeflFinY>,
    PnKeep<&PnText::DeflFinZ>, PnKeep<&PnText::DispX>, PnKeep<&PnText::DispY>,
    // strings 1-4, double 126, string 5, doubles 127-132, strings 6 and 7
    PnKeep<&PnText::TextFinY>, PnKeep<&PnText::TextFinZ>, PnKeep<&PnText::TextDispX>, PnKeep<&PnText::TextDispY>,
    PnKeep<&PnText::DeflFinYZ>, PnKeep<&PnText::TextFinYZ>, PnKeep<&PnText::DeflFinYNoCamber>,
    PnKeep<&PnText::DeflInstY>, PnKeep<&PnText::DeflInstYNoCamber>, PnKeep<&PnText::DeflFinZNoCamber>,
    PnKeep<&PnText::DeflInstZ>, PnKeep<&PnText::DeflInstZNoCamber>, PnKeep<&PnText::TextInstY>,
    PnKeep<&PnText::TextInstZ>,
};

constexpr auto kPnFields = modulecore::FieldsOfRows<kPnRows, PnRes>();

static_assert(modulecore::CountInChannel<PnRes>(kPnFields, STREAM_CHANNEL_LONGS) == kResultLongCount);
static_assert(modulecore::CountInChannel<PnRes>(kPnFields, STREAM_CHANNEL_DOUBLES) == kResultDoubleCount);
static_assert(modulecore::CountInChannel<PnRes>(kPnFields, STREAM_CHANNEL_STRINGS) == kResultStringCount);

// The plain doubles of the record, each read directly by the finiteness test; the text block's
// eleven deflections and its states are tested beside them.
constexpr std::size_t kPnCheckedCount = modulecore::CountCheckedNumbers<PnRes>(kPnFields);
constexpr auto kPnCheckedNumbers = modulecore::CheckedNumbers<PnRes, kPnCheckedCount>(kPnFields);
static_assert(kPnCheckedCount == kResultDoubleCount - 14, "every plain double of the record is tested");

bool TextValuesFinite(const PnText& text)
{
    const double values[] = {text.DeflFinY,         text.DeflFinZ,  text.DispX,
                             text.DispY,            text.DeflFinYZ, text.DeflFinYNoCamber,
                             text.DeflInstY,        text.DeflInstYNoCamber,
                             text.DeflFinZNoCamber, text.DeflInstZ, text.DeflInstZNoCamber,
                             text.DeflectionStates};
    double sum = 0.0;
    for (double value : values) sum += value - value;  // NaN for any value that is no number
    return sum == 0.0;
}

}  // namespace

void CODE_ResultText::Clear()
{
    const std::array<LONG, 4> selection = Selection;
    *this = CODE_ResultText{};
    Selection = selection;
}

void CODE_Result::Reset()
{
    static const PnRes kStart{};
    modulecore::ResetRows<kPnRows>(*this, kStart);
}

LONG CODE_Result::NotCheckableReason() const
{
    return codefw::StoredReason(Reserved1);
}

bool ResultsFinite(const CODE_Result& record)
{
    return modulecore::NumbersFinite<kPnCheckedNumbers>(record) && TextValuesFinite(record.Text);
}

int WriteResultsRecord(const CODE_Result& record, HostDataStream* stream)
{
    return modulecore::WriteRecordFields<PnRes>(record, stream, kPnFields);
}

int ReadResultsRecord(HostDataStream* stream, CODE_Result& record)
{
    // The fields a stream does not carry keep what the record held.
    return modulecore::ReadRecordFields<PnRes>(stream, kPnFields, record, record);
}

}  // namespace woodpol
