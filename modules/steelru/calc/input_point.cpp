/*
 * Collects in one PointInput what the checks of a calculation point need from the host:
 * definition, forces, section, material, lengths, restraints and configuration. ReadPointInput
 * starts from a fresh PointInput, so nothing of an earlier point survives, and whatever it does
 * not read keeps its default. It answers false only for a definition of another record type,
 * before any host value is read.
 */
#include "modules/steelru/calc/input_point.h"

#include <typeinfo>

#include "common/codefw/module_record.h"

namespace steelru {
namespace {

void InputPointReadSection(SnipAccessors& access, SectionValues& section)
{
    for (int id = 0; id < SectionValues::kCount; ++id) {
        section.start[static_cast<std::size_t>(id)] = access.SectionValue(id, 0);
    }
    // Only the second moments and the area are read at the end.
    for (const int id : {kSecIy, kSecIz, kSecArea}) section.end[static_cast<std::size_t>(id)] = access.SectionValue(id, 1);
}

void InputPointReadConfig(SnipAccessors& access, PointInput& in)
{
    in.compressionLimitKind = access.CompressionLimitKind();
    // The refused flag is shared by the limits, so it is cleared before the compression value is
    // read and fetched right after it. The clearing after that keeps a refused compression limit
    // from being reported as a refused tension limit.
    access.ClearRefused();
    in.compressionLimitValue = access.CompressionLimitValue();
    in.compressionValueRefused = access.LimitRefused();
    access.ClearRefused();
    in.tensionLimitKind = access.TensionLimitKind();
    in.tensionLimitValue = access.TensionLimitValue();
    in.tensionValueRefused = access.LimitRefused();
    access.ClearRefused();
    in.dynamicLoads = access.DynamicLoads() != 0;
    in.gammaN = access.GammaN();
    in.plasticAllowed = access.PlasticAllowed() != 0;
}

SectionPart InputPointReadPart(SnipAccessors& access, int part)
{
    // Filled by position, so the order here must match the fields of SectionPart.
    return {access.SectionAxisValue(kSecHeight, part), access.SectionAxisValue(kSecWidth, part),
            access.SectionAxisValue(kSecWeb, part),    access.SectionAxisValue(kSecFlange, part),
            access.SectionAxisValue(kSecRoot, part),   access.SectionAxisValue(kSecFibreZ1, part)};
}

int InputPointRestraints(SnipAccessors& access, int list)
{
    // A list that is not valid counts as no restraints, and its count is not asked for.
    return access.IsPointListValid(list) != 0 ? access.PointListCount(list) : 0;
}

}  // namespace

bool ReadPointInput(SnipAccessors& access, bool hasCaseData, PointInput& in)
{
    in = PointInput{};
    // A point without a definition is no error: the default one stays and reading goes on.
    if (const codefw::DefinitionRecord* held = access.MemberDefinition()) {
        // An exact match of the dynamic type, so a record derived from this one is refused too. It
        // must come before RecordAs, which is told the type to take.
        if (typeid(*held) != typeid(codefw::ModuleRecord<MembDefRecord>)) return false;
        in.definition = codefw::RecordAs<MembDefRecord>(*held);
    }
    in.shape = access.SectionShape();
    for (int id = 0; id < kPointValueCount; ++id) in.values[static_cast<std::size_t>(id)] = access.Value(id);
    // Taken from in.values, so the loop above has to run first.
    in.forces = {in.values[kValN], in.values[kValMy], in.values[kValMz], in.values[kValQy], in.values[kValQz]};
    InputPointReadSection(access, in.section);
    // For other shapes both parts stay at their defaults.
    if (IsTwoPartShape(in.shape)) in.parts = {InputPointReadPart(access, 0), InputPointReadPart(access, 1)};
    in.elasticity = access.MaterialValue(1);
    in.nominalYield = access.MaterialValue(3);
    in.nominalUltimate = access.MaterialValue(4);
    in.lengthY = access.Value(kValLengthY);
    in.lengthZ = access.Value(kValLengthZ);
    in.hostFactorY = access.Value(kValFactorY);
    in.hostFactorZ = access.Value(kValFactorZ);
    in.flangeLengthUpper = access.Value(kValFlangeLengthUpper);
    in.flangeLengthLower = access.Value(kValFlangeLengthLower);
    in.flangeFactorUpper = access.Value(kValFlangeFactorUpper);
    in.flangeFactorLower = access.Value(kValFlangeFactorLower);
    in.memberLength = access.MemberLength();
    in.segmentLength = access.SegmentLength();
    in.singleMoment = access.IsCaseKind1() != 0;
    // Point list 3 belongs to the upper flange and list 4 to the lower.
    in.flangeRestraintsUpper = InputPointRestraints(access, 3);
    in.flangeRestraintsLower = InputPointRestraints(access, 4);
    InputPointReadConfig(access, in);
    // Without case data the two accessors are not called, and the ratio limit and slenderness
    // switch keep the defaults of PointInput.
    if (hasCaseData) {
        in.ratioLimit = access.RatioLimit();
        in.slendernessCheckOn = access.SlendernessCheckOn() != 0;
    }
    return true;
}

}  // namespace steelru
