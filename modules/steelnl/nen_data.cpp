#include "modules/steelnl/nen_data.h"

#include <algorithm>

#include "modules/steelnl/nen_codes.h"
#include "platform/text/archive_exchange.h"

namespace {

// The archived fields in their order. The line arrays go as blocks of their little-endian
// elements, all kMaxLines slots of each.
void ArchivedFields(CArchive& archive, NEN_DataFields& d)
{
    ExchangeEach(archive, d.Initialized, d.BucklingYChecked, d.BucklingZChecked, d.SectionClass);
    ExchangeEach(archive, d.ForNtud, d.ForNcud, d.ForVyud, d.ForVzud, d.MomMyud, d.MomMzud, d.MomMvyud, d.MomMvzud,
                 d.MomMnvyud, d.MomMnvzud, d.ForceExtraZ, d.ForceExtraY, d.LatBuckLengthLg, d.LatBuckLengthL1,
                 d.LatBuckOmegaBuc, d.LatBuckC1, d.LatBuckC2, d.CriticalForceT, d.CriticalForceTF);
    ExchangeEach(archive, d.ActivityFlags, d.Reserved);
    ExchangeEach(archive, d.GoverningAxialForce, d.BuckWybucValue, d.BuckWzbucValue);
    ExchangeEach(archive, d.BuckCurveY, d.BuckCurveZ, d.LatBuckCase);
    ExchangeEach(archive, d.BuckForceY, d.BuckForceZ, d.BuckNy, d.BuckNz, d.ImperfectionY, d.ImperfectionZ,
                 d.BuckMyequsd, d.BuckMzequsd, d.BuckChiy, d.BuckChiz, d.LatBuckMke, d.LatBuckC, d.LatBuckKred,
                 d.ArchivedValues1, d.BuckFactorY, d.BuckFactorZ, d.LatBuckLaRel, d.ArchivedValues2, d.LambdaRelY,
                 d.LambdaRelZ);
    ExchangeEach(archive, d.LtbInterval, d.LineCount);
    ExchangeEach(archive, d.LinePoint, d.LineClause1, d.LineClause2, d.LineClause3, d.LineValue, d.LineStatus,
                 d.LineC1, d.LineC2, d.LineC3, d.LineRatio);
    ExchangeEach(archive, d.PlasticModulusY, d.PlasticModulusZ);
}

}  // namespace

NEN_Data& NEN_Data::operator=(const NEN_Data& other)
{
    const SHORT reserved = Reserved;
    NEN_DataFields::operator=(other);
    Reserved = reserved;
    return *this;
}

void NEN_Data::Serialize(CArchive& archive)
{
    // Fields only: the assignment that keeps a good load must not leave Reserved behind.
    NEN_DataFields& fields = *this;
    SerializeRecord(archive, fields, ArchivedFields);
}

void NEN_Data::Reset()
{
    const SHORT initialized = Initialized;
    const SHORT reserved = Reserved;
    NEN_DataFields::operator=(NEN_DataFields{});
    Initialized = initialized;
    Reserved = reserved;
    BucklingYChecked = 1;
    BucklingZChecked = 1;
}

std::size_t NEN_Data::StoredLineCount() const
{
    return std::min<std::size_t>(static_cast<std::size_t>(std::max<SHORT>(LineCount, 0)), kMaxLines);
}

bool NEN_Data::LateralBucklingChecked() const
{
    return LtbInterval >= 1 && (LatBuckCase > 0 || LatBuckCase == kLtbCaseChord);
}
