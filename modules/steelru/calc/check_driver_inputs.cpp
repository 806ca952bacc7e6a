/*
 * Copies the point's section, forces and definition, together with results already in the record,
 * into the structs the formula steps take. ClassifyPoint comes first, its class feeds
 * TableSectionOf, and that table feeds PlasticFactorsOf, whose factors go into the
 * lateral-buckling and strength inputs. Nothing here writes the record, but the functions that
 * read it depend on the earlier steps having filled it. Several structs are filled by position, so
 * the order inside a braced list matters.
 */
#include "modules/steelru/calc/check_driver_inputs.h"

#include "modules/steelru/calc/section_tables.h"
#include "modules/steelru/formulas/plastic_factors.h"
#include "modules/steelru/formulas/section_areas.h"

namespace steelru {
namespace {

formulas::SectionPlates CheckDriverPlates(const SectionValues& s)
{
    // Filled by position: two of these values swapped would still compile and would upset the
    // flange and web areas.
    return {s[kSecHeight], s[kSecWidth], s[kSecWidth2], s[kSecWeb],  s[kSecFlange],
            s[kSecFlange2], s[kSecInner], s[kSecArea], s[kSecShearAreaY], s[kSecShearAreaZ]};
}

formulas::FlangePair CheckDriverFlanges(const SectionValues& s, const PointClass& cls)
{
    const formulas::FlangePair plates{s[kSecWidth],  s[kSecFlange],   s[kSecWidth2],
                                      s[kSecFlange2], s[kSecFibreY1], s[kSecFibreY2]};
    // Plates of the tee group pass through TeePlates before the flange fibre is applied; those of
    // other groups go in as stored.
    return formulas::FlangesByFibre(cls.group == formulas::kTeeGroup ? formulas::TeePlates(plates) : plates,
                                    cls.flangeFibre);
}

StrengthStresses CheckDriverStresses(const CODE_Result& r)
{
    const auto& s = r.Stresses;
    // The first value depends on the stress state: slot 5 in state 0, slot 4 in any other. The
    // rest are not in slot order, as 8 goes before 7, so sorting the list would swap two stresses.
    return {r.StressState == 0 ? s[5] : s[4], s[6], s[8], s[7], s[9], s[0], s[1], s[2], s[3]};
}

StrengthSection CheckDriverStrengthSection(const PointInput& in, const PointClass& cls, const CODE_Result& r)
{
    const SectionValues& s = in.section;
    StrengthSection out;
    out.shapeCode = in.shape;
    out.group = cls.group;
    out.family = cls.family;
    out.flangeFibre = cls.flangeFibre;
    out.area = s[kSecArea];
    out.netAreaFactor = in.definition.Anetto;
    out.depth = s[kSecHeight];
    out.flangeWidth = s[kSecWidth];
    out.flangeWidth2 = s[kSecWidth2];
    out.webThickness = s[kSecWeb];
    out.flangeThickness = s[kSecFlange];
    out.flangeThickness2 = s[kSecFlange2];
    out.rootRadius = s[kSecRoot];
    out.fibreZ1 = s[kSecFibreZ1];
    out.fibreZ2 = s[kSecFibreZ2];
    out.fibreY1 = s[kSecFibreY1];
    out.fibreY2 = s[kSecFibreY2];
    out.inertiaY = s[kSecIy];
    out.inertiaZ = s[kSecIz];
    // Moduli and plate ratios come from the record, not the section, so the steps that work them
    // out must have run for this point.
    out.modulusY1 = r.ModulusY1;
    out.modulusY2 = r.ModulusY2;
    out.modulusZ1 = r.ModulusZ1;
    out.modulusZ2 = r.ModulusZ2;
    out.webRatio = r.WebRatio;
    out.flangeRatio = r.FlangeRatio;
    out.flangeRatio2 = r.FlangeRatio3;
    return out;
}

StrengthMember CheckDriverStrengthMember(const PointInput& in, const CODE_Result& r)
{
    StrengthMember out;
    out.stressState = r.StressState;
    out.bucklingOnY = r.BucklingOnY != 0;
    out.bucklingOnZ = r.BucklingOnZ != 0;
    // Despite its name PhiAux carries a slenderness: BucklingFactorPhi stores the governing
    // lambdaBar there, and leaves the field alone without compression or a checked axis.
    out.lambdaBar = r.PhiAux;
    out.lambdaBarY = r.LambdaBarY;
    out.lambdaBarZ = r.LambdaBarZ;
    out.eccentricityY = r.EccentricityY[0];
    out.eccentricityZ = r.EccentricityZ[0];
    // Slot 3 of each eccentricity array is taken as eta, slot 0 as the eccentricity itself.
    out.etaY = r.EccentricityY[3];
    out.etaZ = r.EccentricityZ[3];
    out.panelLength = in.segmentLength;
    out.baseLength = in.memberLength;
    return out;
}

}  // namespace

PointClass ClassifyPoint(const PointInput& in)
{
    const SectionValues& s = in.section;
    const bool tee = formulas::IsTeeLayout(in.shape);
    return {SectionGroup(in.shape), SectionFamily(in.shape),
            tee ? formulas::TeeFlangeFibre(s[kSecFibreY1], s[kSecFibreY2]) : formulas::kNoFlangeFibre};
}

formulas::TableSection TableSectionOf(const PointInput& in, const PointClass& cls, int stressState)
{
    const SectionValues& s = in.section;
    const formulas::SectionPlates plates = CheckDriverPlates(s);
    formulas::TableSection t;
    t.family = cls.family;
    t.shape = in.shape;
    t.flangeFibre = cls.flangeFibre;
    // Handed in by the caller, so the stresses must be classified before the table section is
    // built.
    t.stressState = stressState;
    t.flangeArea = formulas::FlangeArea(cls.group, in.shape, plates);
    t.webArea = formulas::WebArea(cls.group, in.shape, plates);
    t.my = in.forces.my;
    t.mz = in.forces.mz;
    t.h = s[kSecHeight];
    t.b = s[kSecWidth];
    t.tw = s[kSecWeb];
    t.tf = s[kSecFlange];
    t.area = s[kSecArea];
    return t;
}

StrengthPlastic PlasticFactorsOf(const PointInput& in, const formulas::TableSection& table)
{
    // The second argument picks the axis, 1 for y and 2 for z. Both lookups return areas, but
    // those of the z lookup are the ones kept below.
    const formulas::PlasticFactorResult cy = formulas::PlasticFactorC(table, 1);
    const formulas::PlasticFactorResult cz = formulas::PlasticFactorC(table, 2);
    StrengthPlastic out;
    out.allowed = in.plasticAllowed;
    out.cY = cy.c;
    out.cZ = cz.c;
    out.n = formulas::PlasticExponentN(table);
    out.flangeArea = cz.flangeArea;
    out.webArea = cz.webArea;
    return out;
}

LtbInput LtbInputOf(const PointInput& in, const PointClass& cls, const CODE_Result& r, double ryOverE,
                    const StrengthPlastic& plastic)
{
    const SectionValues& s = in.section;
    const MembDefRecord& def = in.definition;
    LtbInput out;
    out.lateralBuckling = def.LaterBuck != 0;
    out.my = in.forces.my;
    out.loadPosition = def.LoadY;
    out.loadLevel = def.LoadLevel;
    out.upperBracing = def.UppFlange;
    out.lowerBracing = def.LowFlange;
    out.restraintsFlange1 = in.flangeRestraintsUpper;
    out.restraintsFlange2 = in.flangeRestraintsLower;
    out.group = cls.group;
    out.family = cls.family;
    out.shape = in.shape;
    out.flangeFibre = cls.flangeFibre;
    // The modulus and strengths are the record's, so DesignStrengths must have succeeded first.
    out.e = r.Elasticity;
    out.ry = r.Ry;
    out.rs = r.Rs;
    out.ryOverE = ryOverE;
    out.plasticAllowed = in.plasticAllowed;
    // Only the factor about y is passed on, matching My, the one moment this input carries.
    out.plasticC = plastic.cY;
    out.plasticAreas = {plastic.flangeArea, plastic.webArea};
    // Slots 4 and 20 are read by bare index, so a change to the section layout must be followed
    // here by hand.
    out.section = {s[kSecHeight], s[4],         s[kSecWidth],  s[kSecWidth2], s[kSecWeb], s[kSecFlange],
                   s[kSecFlange2], s[kSecFibreZ2], s[kSecFibreY1], s[kSecFibreY2], s[20],  s[kSecIy],
                   s[kSecIz],     s[kSecArea]};
    return out;
}

EccentricInput EccentricInputOf(const PointInput& in, const PointClass& cls, double ryOverE,
                                const formulas::TableSection& table)
{
    const SectionValues& s = in.section;
    EccentricInput out;
    out.n = in.forces.n;
    out.my = in.forces.my;
    out.group = cls.group;
    out.shape = in.shape;
    out.momentCodeY = in.definition.CoeffNoY;
    out.momentCodeZ = in.definition.CoeffNoZ;
    out.singleMoment = in.singleMoment;
    out.values = in.values;
    out.ryOverE = ryOverE;
    out.table = table;
    out.section = {s[kSecArea], s[kSecIy], s[kSecIz], s[kSecHeight], s[4], CheckDriverFlanges(s, cls)};
    return out;
}

StrengthInput StrengthInputOf(const PointInput& in, const PointClass& cls, const CODE_Result& r,
                              const StrengthPlastic& plastic)
{
    StrengthInput out;
    out.forces = {in.forces.n, in.forces.my, in.forces.mz, in.forces.qy, in.forces.qz};
    out.stresses = CheckDriverStresses(r);
    // Strength takes GammaCStrength, while the limit slenderness input takes GammaCStability; the
    // two are not interchangeable.
    out.material = {r.Ry, r.Rs, r.Elasticity, r.GammaCStrength, r.GammaN};
    out.section = CheckDriverStrengthSection(in, cls, r);
    out.plastic = plastic;
    out.member = CheckDriverStrengthMember(in, r);
    return out;
}

StabilityInput StabilityInputOf(const PointInput& in)
{
    // No record is read here: CheckMemberStability receives it as its own argument, beside this
    // input.
    const SectionValues& s = in.section;
    StabilityInput out;
    out.n = in.forces.n;
    out.my = in.forces.my;
    out.shape = in.shape;
    out.lateralBuckling = in.definition.LaterBuck != 0;
    out.netAreaFactor = in.definition.Anetto;
    out.section = {s[kSecArea], s[kSecIy], s[kSecIz], s[kSecFibreZ1], s[kSecFibreZ2], s[kSecFibreY1], s[kSecFibreY2]};
    return out;
}

}  // namespace steelru
