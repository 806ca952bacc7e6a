#include "modules/steeluk/definition/norm_param_keys.h"

#include <array>
#include <cstddef>
#include <optional>

namespace steeluk {
namespace {

using modulecore::kAnyParamCode;
using modulecore::ParamCodeDomain;
using modulecore::ParamCodeMap;
using modulecore::ParamCodeRow;
using modulecore::ParamValue;
using modulecore::ParamValueKind;
using BsBinding = modulecore::ParamKeyBinding<MembDefRecord>;

// The keyed fields all lie in the code parameters of the record.
template <auto Field>
constexpr BsBinding BsLong(LONG id, const ParamCodeMap* onPut = nullptr, const ParamCodeMap* onGet = nullptr)
{
    return modulecore::LongParamIn<MembDefRecord, &MembDefRecord::params, Field>(id, onPut, onGet);
}

template <double BS59_MembParams::*Field>
constexpr BsBinding BsDouble(LONG id)
{
    return modulecore::DoubleParamIn<MembDefRecord, &MembDefRecord::params, Field>(id);
}

// The put maps take the host's whole vocabulary of their key; a value of it without a row takes
// the map's fallback, a value outside it is refused. The get maps take any code a record holds.

// Strut curves from host values 0..6: 0 and 1 curve a; 5 and 6 the curve of the section (0).
constexpr ParamCodeRow kBsCurvePut[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
constexpr ParamCodeRow kBsCurveGet[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
constexpr ParamCodeMap kBsCurveOnPut{{0, 6}, kBsCurvePut, 0};
constexpr ParamCodeMap kBsCurveOnGet{kAnyParamCode, kBsCurveGet, 6};

// Host support conditions 0..31 onto buckling pictures; 1000 keeps a condition without a
// picture (8, 9, 19 to 27 and 31). Picture 2 reads back as 19, which maps to 1000: kept as the
// host has it.
constexpr ParamCodeRow kBsSupportCondPut[] = {
    {0, 0},   {1, 0},   {2, 1},   {3, 1},   {4, 1},   {5, 3},   {6, 3},   {7, 3},   {10, 4},  {12, 4},
    {11, 5},  {13, 5},  {14, 6},  {15, 7},  {16, 7},  {17, 8},  {18, 8},  {28, 9},  {29, 10}, {30, 11},
};
constexpr ParamCodeRow kBsSupportCondGet[] = {
    {0, 0}, {1, 4}, {2, 19}, {3, 7}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 17}, {9, 28}, {10, 29}, {11, 30},
};
constexpr ParamCodeMap kBsSupportCondOnPut{{0, 31}, kBsSupportCondPut, kUnknownBuckType};
constexpr ParamCodeMap kBsSupportCondOnGet{kAnyParamCode, kBsSupportCondGet, 31};

// Lateral buckling from host values 0..3: 0 and 1 the beam table, 2 the cantilever table, 3 none.
constexpr ParamCodeRow kBsLaterBuckPut[] = {{0, 0}, {1, 0}, {2, 1}};
constexpr ParamCodeRow kBsLaterBuckGet[] = {{0, 0}, {1, 2}};
constexpr ParamCodeMap kBsLaterBuckOnPut{{0, 3}, kBsLaterBuckPut, kLaterBuckNotChecked};
constexpr ParamCodeMap kBsLaterBuckOnGet{kAnyParamCode, kBsLaterBuckGet, 3};

// Moment-factor cases from the host's moment diagrams 0..11; 11 has no case (1000), which reads
// back as 8 and so comes back as case 5: kept as the host has it.
constexpr ParamCodeRow kBsMomentCasePut[] = {{0, 1}, {1, 0}, {2, 2}, {3, 2}, {4, 1}, {5, 1},
                                             {6, 3}, {7, 4}, {8, 5}, {9, 5}, {10, 0}};
constexpr ParamCodeRow kBsMomentCaseGet[] = {{0, 1}, {1, 0}, {2, 2}, {3, 6}, {4, 7}};
constexpr ParamCodeMap kBsMomentCaseOnPut{{0, 11}, kBsMomentCasePut, kNoMomentFactorCase};
constexpr ParamCodeMap kBsMomentCaseOnGet{kAnyParamCode, kBsMomentCaseGet, 8};

// Flange cases from the host's flange codes 0..39, by the record's LaterBuck: codes 8 and up are
// the cases of the table from 0, 3 is case 2, 7 the table's internal points; every other code the
// table's user factor. Back: case k is code k + 8, the internal points 7, the user factor 5.
constexpr ParamCodeDomain kBsFlangeCodes{0, 39};
constexpr LONG kBsFirstTableCode = 8;
constexpr LONG kBsCodeOfCase2 = 3;
constexpr LONG kBsCodeOfPoints = 7;
constexpr LONG kBsCodeOfUserFactor = 5;

template <std::size_t Cases>  // the cases before the internal points and the user factor
struct BsFlangeTable {
    std::array<ParamCodeRow, Cases + 2> put{};
    std::array<ParamCodeRow, Cases + 1> get{};

    constexpr BsFlangeTable()
    {
        for (std::size_t k = 0; k < Cases; ++k) {
            const LONG code = kBsFirstTableCode + static_cast<LONG>(k);
            put[k] = {code, static_cast<LONG>(k)};
            get[k] = {static_cast<LONG>(k), code};
        }
        put[Cases] = {kBsCodeOfCase2, 2};
        put[Cases + 1] = {kBsCodeOfPoints, static_cast<LONG>(Cases)};
        get[Cases] = {static_cast<LONG>(Cases), kBsCodeOfPoints};
    }
    static constexpr LONG kUserFactorCase = static_cast<LONG>(Cases) + 1;
};

constexpr BsFlangeTable<14> kBsBeamFlanges;        // Table 13: cases 0..13, 14 points, 15 user factor
constexpr BsFlangeTable<32> kBsCantileverFlanges;  // Table 14: cases 0..31, 32 points, 33 user factor
constexpr ParamCodeMap kBsBeamFlangeOnPut{kBsFlangeCodes, kBsBeamFlanges.put, kBsBeamFlanges.kUserFactorCase};
constexpr ParamCodeMap kBsBeamFlangeOnGet{kAnyParamCode, kBsBeamFlanges.get, kBsCodeOfUserFactor};
constexpr ParamCodeMap kBsCantileverFlangeOnPut{kBsFlangeCodes, kBsCantileverFlanges.put,
                                                kBsCantileverFlanges.kUserFactorCase};
constexpr ParamCodeMap kBsCantileverFlangeOnGet{kAnyParamCode, kBsCantileverFlanges.get, kBsCodeOfUserFactor};

bool IsHostFlangeCode(const ParamValue& value) { return kBsFlangeCodes.Holds(value.asLong); }

template <SHORT BS59_MembParams::*Field>
constexpr BsBinding BsFlange(LONG id)
{
    return {id, ParamValueKind::Long,
            [](const MembDefRecord& record, ParamValue& value) {
                const ParamCodeMap& map = record.params.LaterBuck == 0 ? kBsBeamFlangeOnGet : kBsCantileverFlangeOnGet;
                value.asLong = map.Apply(record.params.*Field).value_or(kBsCodeOfUserFactor);
                return true;
            },
            [](MembDefRecord& record, const ParamValue& value) {
                const ParamCodeMap& map = record.params.LaterBuck == 0 ? kBsBeamFlangeOnPut : kBsCantileverFlangeOnPut;
                const std::optional<LONG> code = map.Apply(value.asLong);
                if (!code) return false;
                record.params.*Field = static_cast<SHORT>(*code);
                return true;
            },
            nullptr, nullptr, true, &IsHostFlangeCode};
}

using BsParams = BS59_MembParams;

constexpr std::array kBsBindings = {
    BsLong<&BsParams::CurveY>(0, &kBsCurveOnPut, &kBsCurveOnGet),
    BsLong<&BsParams::CurveZ>(1, &kBsCurveOnPut, &kBsCurveOnGet),
    BsDouble<&BsParams::Anetto>(4),
    BsDouble<&BsParams::Avnetto>(5),
    BsLong<&BsParams::Thermique>(7),
    BsDouble<&BsParams::CoefY>(8),
    BsDouble<&BsParams::CoefZ>(9),
    BsLong<&BsParams::SuppCondY>(11, &kBsSupportCondOnPut, &kBsSupportCondOnGet),
    BsLong<&BsParams::SuppCondZ>(12, &kBsSupportCondOnPut, &kBsSupportCondOnGet),
    BsLong<&BsParams::LaterBuck>(15, &kBsLaterBuckOnPut, &kBsLaterBuckOnGet),
    BsFlange<&BsParams::LowFlange>(24),
    BsDouble<&BsParams::LowFlangeCoef>(25),
    BsFlange<&BsParams::UppFlange>(26),
    BsDouble<&BsParams::UppFlangeCoef>(27),
    BsDouble<&BsParams::CoefmLT>(29),
    BsDouble<&BsParams::CoefmY>(30),
    BsDouble<&BsParams::CoefmZ>(31),
    BsLong<&BsParams::TypCoefmLT>(33, &kBsMomentCaseOnPut, &kBsMomentCaseOnGet),
    BsLong<&BsParams::TypCoefmY>(34, &kBsMomentCaseOnPut, &kBsMomentCaseOnGet),
    BsLong<&BsParams::TypCoefmZ>(35, &kBsMomentCaseOnPut, &kBsMomentCaseOnGet),
    // A count below 1 empties the positions and leaves the mode.
    modulecore::CountedDoublesThenLongParam<MembDefRecord, &MembDefRecord::StiffenerPositions,
                                            &MembDefRecord::StiffenersMode>(207),
};

constexpr modulecore::ParamKeyAccess<MembDefRecord> kBsAccess{kBsBindings};

}  // namespace

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys() { return kBsAccess; }

}  // namespace steeluk
