/*
 * Holds the key names with their ids and finds an id by its name. A search walks the rows in order
 * and stops at the first exact match or at the end row, so row order decides between equal names.
 * The id is what ties a name to a module: ParamKeyAccess looks up its binding by the id found
 * here, and walks the same table to list the names it supports.
 */
#include "common/modulecore/param_key_table.h"

namespace modulecore {

// A row's position is not its id: 191 fills two rows, so "Theta" with id 192 stands at index 193.
// New rows go before the end row, because a walk stops there, and kParamKeyRows must grow with
// them or the initializer no longer fits the array. Names are matched exactly, so the spellings
// are part of the interface: respelling "BoldDiam" would make a host's request for it fail, and
// "FireMethod" (57) and "Fire_method" (184) are different keys.
const std::array<ParamKey, kParamKeyRows + 1> ParamKeyTable = {{
    {0, "CurveY"}, {1, "CurveZ"}, {2, "BracedY"}, {3, "BracedZ"}, {4, "Anetto"}, {5, "Avnetto"},
    {6, "IsPipe"}, {7, "Thermique"}, {8, "CoefY"}, {9, "CoefZ"}, {10, "CoefV"}, {11, "SuppCondY"},
    {12, "SuppCondZ"}, {13, "SuppCondU"}, {14, "SuppCondV"}, {15, "LaterBuck"}, {16, "LoadLevel"},
    {17, "LoadLevelValue"}, {18, "LoadY"}, {19, "LoadZ"}, {20, "DistXY"}, {21, "DistXZ"},
    {22, "AreaMomXY"}, {23, "AreaMomXZ"}, {24, "LowFlange"}, {25, "LowFlangeCoef"},
    {26, "UppFlange"}, {27, "UppFlangeCoef"}, {28, "Coefn"}, {29, "CoefmLT"}, {30, "CoefmY"},
    {31, "CoefmZ"}, {32, "TypCoefn"}, {33, "TypCoefmLT"}, {34, "TypCoefmY"}, {35, "TypCoefmZ"},
    {36, "ShearFactorEta"}, {37, "TorsBuckOn"}, {38, "LtbMethod"}, {39, "IsSimplified"},
    {40, "IsAngleConn"}, {41, "BoltsNo"}, {42, "BoltsDiam"}, {43, "BoltsDistP1"},
    {44, "BoltsDistE2"}, {45, "LamLT0"}, {46, "BetaLTB"}, {47, "Kfl"}, {48, "Fya"},
    {49, "Fya_active"}, {50, "gammaM0"}, {51, "gammaM1"}, {52, "gammaM2"}, {53, "gammaMb"},
    {54, "gammaMw"}, {55, "FireTempOa"}, {56, "FireTreq"}, {57, "FireMethod"},
    {58, "FireTempCurve"}, {59, "FireMembProt"}, {60, "FireSectExpos"}, {61, "FireGnr"},
    {62, "FireGnc"}, {63, "FireGmf"}, {64, "FireK2"}, {65, "FireUnProtRoa"}, {66, "FireUnProtAlfc"},
    {67, "FireUnProtFi"}, {68, "FireUnProtEm"}, {69, "FireUnProtEf"}, {70, "FireUnProtNeglShadEff"},
    {71, "FireProtDp"}, {72, "FireProtEncasType"}, {73, "FireProtMaterLang"},
    {74, "FireProtMaterGroupName"}, {75, "FireProtMaterName"}, {76, "FireProtMaterRop"},
    {77, "FireProtMaterCp"}, {78, "FireProtMaterLap"}, {79, "ThinWalledSects"}, {80, "FireParams"},
    {81, "formingType"}, {82, "IsPlastic"}, {83, "IsTorsBuck"}, {84, "IsCompPar224"},
    {85, "RibSup"}, {86, "RibMid"}, {87, "CoefK"}, {88, "PsiY"}, {89, "PsiZ"}, {90, "RotCenterYC"},
    {91, "IsRotCenter"}, {92, "CoorFdw"}, {93, "IsCoorFdw"}, {94, "CurveLTB"}, {95, "AoY"},
    {96, "AoZ"}, {97, "BiggerOpenings"}, {98, "Excenticity"}, {99, "A1"},
    {100, "OneBoltConnection"}, {101, "IsPlastUser"}, {102, "AlfaPY"}, {103, "AlfaPZ"},
    {104, "McrA1"}, {105, "McrA2"}, {106, "McrB"}, {107, "IsUsrMcr"}, {108, "CastellSuppRange"},
    {109, "BetaMsY"}, {110, "BetaMsZ"}, {111, "BetaY"}, {112, "BetaZ"}, {113, "CoefMiw"},
    {114, "UserFip"}, {115, "UserFipvy"}, {116, "UserFipvz"}, {117, "UserStabChkFip"},
    {118, "ChanelsAnal"}, {119, "Es"}, {120, "nYtype"}, {121, "nZtype"}, {122, "nY"}, {123, "nZ"},
    {124, "LengLr"}, {125, "LengLb"}, {126, "BoldDiam"}, {127, "BoldClass"}, {128, "JointType"},
    {129, "NumBold1"}, {130, "NumBold2"}, {131, "NumPlate"}, {132, "ElemType"}, {133, "Hypotese"},
    {134, "MomDistrOrg"}, {135, "MomDistrEnd"}, {136, "CoefL1Upp"}, {137, "CoefL1Low"},
    {138, "ForceF"}, {139, "ForceQ"}, {140, "CalcType"}, {141, "SwayBracedY"}, {142, "SwayBracedZ"},
    {143, "CoeffLeY"}, {144, "CoeffLeZ"}, {145, "Humidity"}, {146, "DistX"}, {147, "ComposeY"},
    {148, "ComposeZ"}, {149, "Fire_side1"}, {150, "Fire_side2"}, {151, "Fire_side3"},
    {152, "Fire_side4"}, {153, "Fire_prot"}, {154, "Fire_pos"}, {155, "Fire_resist"},
    {156, "MoisFull"}, {157, "Fire_surfprot"}, {158, "IsDrectSolid"}, {159, "CurvedBeam"},
    {160, "CurveRadius"}, {161, "CurveCentrPos"}, {162, "LocImperfAlfa"}, {163, "ShearCategory"},
    {164, "MaterCoefNo"}, {165, "BetaNoY"}, {166, "BetaNoZ"}, {167, "BetaValY"}, {168, "BetaValZ"},
    {169, "BoltsNo1"}, {170, "Wynb"}, {171, "Wznb"}, {172, "TorsRestr"}, {173, "AnyLegConn"},
    {174, "ShortLegConn"}, {175, "SystemCoeff"}, {176, "DoVerify"}, {177, "CurveType"},
    {178, "CurveAngle"}, {179, "CurveHap"}, {180, "CurveRayon"}, {181, "CurveLamThick"},
    {182, "CurveKvol"}, {183, "TimbClass"}, {184, "Fire_method"}, {185, "Fire_carbon"},
    {186, "Fire_speed"}, {187, "Fire_speedval"}, {188, "FourrTypeY"}, {189, "FourrTypeZ"},
    {190, "LEffectY"}, {191, "LEffectZ"}, {191, "LEffectZ"}, {192, "Theta"}, {193, "IntBracesY"},
    {194, "IntBracesZ"}, {195, "IndhallsColumn"}, {196, "nVarY"}, {197, "nVarZ"},
    {198, "VarForceCaseY"}, {199, "VarForceCaseZ"}, {200, "MomCoeffCyNo"}, {201, "MomCoeffCzNo"},
    {202, "MomCoeffCyVal"}, {203, "MomCoeffCzVal"}, {204, "ShearAlfa"}, {205, "CoeffNoY"},
    {206, "CoeffNoZ"}, {207, "Stiffeners"}, {208, "DeflInstY"}, {209, "DeflInstZ"},
    {210, "ComplexInfo"}, {211, "SuppTorsCond"}, {212, "Avy"}, {213, "Avz"}, {214, "sheetingName"},
    {215, "purlinsWithSheetings"}, {216, "nominalThickness"}, {217, "corrugationWidth"},
    {218, "flangeWidthOnPurlin"}, {219, "sheetingInertia"}, {220, "sheeting"}, {221, "trough"},
    {222, "pitch"}, {223, "model"}, {224, "purlinsPosition"}, {225, "thinWalldistA"},
    {226, "thinWalldistS"},
    {-1, ""},
}};

bool IsParamKeyEnd(const ParamKey& row)
{
    // Id 0 is a real key ("CurveY"), so only a negative id ends the table. The null test stands
    // before name[0], which would otherwise read through a null pointer. A zero-filled row also
    // counts as an end, through its null name.
    return row.id < 0 || row.name == nullptr || row.name[0] == '\0';
}

std::optional<LONG> FindParamKeyIn(std::span<const ParamKey> rows, std::string_view name)
{
    // The walk also ends with the span, so rows without an end row can be searched too.
    for (const ParamKey& row : rows) {
        // The end test comes before the comparison, which needs a name that is not null. It also
        // means an empty search name finds nothing, as the walk stops before "" could match the
        // end row.
        if (IsParamKeyEnd(row)) break;
        // The whole length is compared, so "nY" passes over "nYtype" (120) and gives 122.
        if (name == row.name) return row.id;
    }
    return std::nullopt;
}

// No id here makes ParamKeyAccess fail the request, whereas an id the module has no binding for is
// accepted without moving a value.
std::optional<LONG> FindParamKey(std::string_view name) { return FindParamKeyIn(ParamKeyTable, name); }

}  // namespace modulecore
