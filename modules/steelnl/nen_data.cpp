#include "modules/steelnl/nen_data.h"

#include <algorithm>

#include "platform/text/archive_exchange.h"

namespace {

// The archived fields in their order. The line arrays go as blocks of their little-endian
// elements, all kMaxLines slots of each.
void ArchivedFields(CArchive& archive, NEN_DataFields& data)
{
    for (SHORT* value : {&data.Initialized, &data.BucklingYChecked, &data.BucklingZChecked, &data.SectionClass})
        Exchange(archive, *value);
    for (double* value : {&data.ForNtud, &data.ForNcud, &data.ForVyud, &data.ForVzud, &data.MomMyud,
                          &data.MomMzud, &data.MomMvyud, &data.MomMvzud, &data.MomMnvyud, &data.MomMnvzud,
                          &data.ForceExtraZ, &data.ForceExtraY, &data.LatBuckLengthLg, &data.LatBuckLengthL1,
                          &data.LatBuckOmegaBuc, &data.LatBuckC1, &data.LatBuckC2, &data.CriticalForceT,
                          &data.CriticalForceTF})
        Exchange(archive, *value);
    Exchange(archive, data.ActivityFlags);
    Exchange(archive, data.Reserved);
    for (double* value : {&data.GoverningAxialForce, &data.BuckWybucValue, &data.BuckWzbucValue})
        Exchange(archive, *value);
    for (SHORT* value : {&data.BuckCurveY, &data.BuckCurveZ, &data.LatBuckCase}) Exchange(archive, *value);
    for (double* value : {&data.BuckForceY, &data.BuckForceZ, &data.BuckNy, &data.BuckNz, &data.ImperfectionY,
                          &data.ImperfectionZ, &data.BuckMyequsd, &data.BuckMzequsd, &data.BuckChiy,
                          &data.BuckChiz, &data.LatBuckMke, &data.LatBuckC, &data.LatBuckKred})
        Exchange(archive, *value);
    Exchange(archive, data.ArchivedValues1);
    for (double* value : {&data.BuckFactorY, &data.BuckFactorZ, &data.LatBuckLaRel}) Exchange(archive, *value);
    Exchange(archive, data.ArchivedValues2);
    for (double* value : {&data.LambdaRelY, &data.LambdaRelZ}) Exchange(archive, *value);
    for (SHORT* value : {&data.LtbInterval, &data.LineCount}) Exchange(archive, *value);
    for (auto* lines : {&data.LinePoint, &data.LineClause1, &data.LineClause2, &data.LineClause3})
        Exchange(archive, *lines);
    Exchange(archive, data.LineValue);
    Exchange(archive, data.LineStatus);
    for (auto* lines : {&data.LineC1, &data.LineC2, &data.LineC3, &data.LineRatio}) Exchange(archive, *lines);
    for (double* value : {&data.PlasticModulusY, &data.PlasticModulusZ}) Exchange(archive, *value);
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
