// The records of code_reads.h, one data file a code, and what they share: the names a refusal
// gives a run of sections, and the lists of fields no check reads that several codes have.
#pragma once

#include <span>
#include <string_view>

#include "host/codecheck/read/code_reads.h"

namespace codecheck::code_reads {

const CodeReads& SteeljpReads();
const CodeReads& SteelruReads();
const CodeReads& SteelnoReads();
const CodeReads& SteelukReads();
const CodeReads& WoodeuReads();
const CodeReads& WoodfiReads();
const CodeReads& WoodfrReads();
const CodeReads& WoodpolReads();
const CodeReads& SteelnlReads();

inline constexpr PlateReads kReadsTube = kReadsTubeB | kReadsWallTw;
inline constexpr PlateReads kReadsTubeOfBoth = kReadsTubeB | kReadsWallTw | kReadsWallTf;

inline constexpr const char* kUnequalIWords = "the welded I with unequal flanges";
inline constexpr const char* kRolledIWords = "rolled I and H";
inline constexpr const char* kWeldedIWords = "welded I";
inline constexpr const char* kBoxWords = "box";
inline constexpr const char* kChannelWords = "channel";
inline constexpr const char* kChannelPairWords = "pair of channels";
inline constexpr const char* kTeeWords = "tee";
inline constexpr const char* kRoundTubeWords = "round tube";
inline constexpr const char* kTubeWords = "tube";

// The thickest of the four plates lowers the design strength of every steel module of the COM path
// (steeljp's cruciform: of its plates 36 to 39); t12 is read for nothing else.
inline constexpr const char* kThickestPlate = "the thickest of tw, tf, t12 and tf2";

inline constexpr std::string_view kModulesOwnFactor =
    "the factor of the adjoining members is the module's own, computed from the frame or the tool's items";

// Every steel code of the COM path and woodpol: the unit weight.
inline constexpr UnreadField kNoUnitWeight[] = {
    {"material.reals.9", "no check asks for the unit weight: the member's own weight reaches it in the forces"},
};

// Every steel code of the COM path: the deflection limits and the load cases' combinations.
inline constexpr UnreadField kSteelUnread[] = {
    {"definition.deflectionLimits.*",
     "refused at the door: a steel code checks no deflections from a member file, so no member of it gives the limits"},
    {"definition.deflectionLimits.precamber.*",
     "refused at the door: a steel code checks no deflections from a member file, so no member of it gives a "
     "precamber"},
    {"loadCases.combinations[*].components[*].factor",
     "a steel code checks no deflections over load cases: the cases change nothing, and stderr says so"},
};

// steelru, steelno and steeluk: the shear modulus.
inline constexpr UnreadField kCodesShearModulus[] = {
    {"material.reals.3", "the shear modulus is the code's constant 80 kN/mm²; the material's is never asked"},
};

// steeljp, steelru and steelno: the case's factors of the adjoining members.
inline constexpr UnreadField kOwnAdjoiningFactors[] = {
    {"case.reals.adjoiningFactorY", kModulesOwnFactor},
    {"case.reals.adjoiningFactorZ", kModulesOwnFactor},
};

// steelno and steeluk ask the host by the framework's ids, which end at host code 27.
inline constexpr std::string_view kCodesTo27 = "the module asks the host for section values of codes 1 to 27 only";
inline constexpr UnreadField kPlatesBeyond27[] = {
    {"section.properties.32", kCodesTo27}, {"section.properties.33", kCodesTo27},
    {"section.properties.34", kCodesTo27}, {"section.properties.35", kCodesTo27},
    {"section.properties.36", kCodesTo27}, {"section.properties.37", kCodesTo27},
    {"section.properties.38", kCodesTo27}, {"section.properties.39", kCodesTo27},
};

}  // namespace codecheck::code_reads
