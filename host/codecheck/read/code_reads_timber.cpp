// What the timber codes read: no second flange or tube plates (b, h and the gap tw of two pieces);
// their checks read a section by h, b, A, Iy, Iz, It and its fibre distances, and take no factor
// from the adjoining members.
#include "host/codecheck/read/code_reads_lists.h"
#include "host/codecheck/read/field_table.h"

namespace codecheck::code_reads {
namespace timber_record {

// The reason given for both Avy and Avz. The checks work the area out from A, so a rectangle of
// 0.1 x 0.2 m with A = 0.02 m² is checked with 0.01333 m², whatever shear area the file gives.
constexpr std::string_view kShearAreaRead =
    "the shear area is 2/3 of A (0.6 A of a round section); the host's only decides whether the results table "
    "shows its row";
// Why Wply and Wplz change no stress. A rectangle 0.1 m wide and 0.2 m deep has Iy/ez = 6.667e-5 /
// 0.1 = 6.667e-4 m³, where its plastic modulus is 1e-3 m³.
constexpr std::string_view kModuli = "the bending stresses take the elastic moduli Iy/ez and Iz/ey";
constexpr std::string_view kSectionRead =
    "a timber section is read by h, b, A, Iy, Iz, It, its fibre distances and the gap tw of two pieces";
constexpr std::string_view kNoAdjoiningMembers =
    "no buckling type takes its factor from the adjoining members: the frame and the tool's items are never asked";
// For the two case reals, which are factors themselves; the longer words above go with the frame
// and bucklingData inputs.
constexpr std::string_view kNoAdjoiningFactor = "no buckling type takes its factor from the adjoining members";

// Shared by all four timber codes, so a field belongs here only if none of them reads it. Fields
// they do read, such as h, b, tw and the fibre distances, have no entry; b14 has one, since the
// gap of two pieces is taken from tw.
constexpr UnreadField kTimberUnread[] = {
    {"case.reals.adjoiningFactorY", kNoAdjoiningFactor},
    {"case.reals.adjoiningFactorZ", kNoAdjoiningFactor},
    {"frame.*.angle", kNoAdjoiningMembers},
    {"frame.*.*.x", kNoAdjoiningMembers},
    {"frame.*.*.y", kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].x", kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].y", kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].E", kNoAdjoiningMembers},
    {"frame.*.*.members[*][*].I", kNoAdjoiningMembers},
    {"bucklingData.*.*.length", kNoAdjoiningMembers},
    {"bucklingData.*.*.inertia", kNoAdjoiningMembers},
    {"section.properties.Avy", kShearAreaRead},
    {"section.properties.Avz", kShearAreaRead},
    {"section.properties.Wply", kModuli},
    {"section.properties.Wplz", kModuli},
    {"section.properties.hw", kSectionRead},
    {"section.properties.h4", kSectionRead},
    {"section.properties.b2", kSectionRead},
    {"section.properties.b6", kSectionRead},
    {"section.properties.b8", kSectionRead},
    {"section.properties.b9", kSectionRead},
    {"section.properties.b14", kSectionRead},
    {"section.properties.tf", kSectionRead},
    {"section.properties.t12", kSectionRead},
    {"section.properties.tf2", kSectionRead},
    {"section.properties.r", kSectionRead},
    {"section.properties.32", kSectionRead},
    {"section.properties.33", kSectionRead},
    {"section.properties.34", kSectionRead},
    {"section.properties.35", kSectionRead},
    {"section.properties.36", kSectionRead},
    {"section.properties.37", kSectionRead},
    {"section.properties.38", kSectionRead},
    {"section.properties.39", kSectionRead},
};

constexpr UnreadField kWoodfrUnread[] = {
    {"detailedChecks.*.endDistance",
     "the openings check takes the shear at each opening's place; e only bounds where openings lie (refused within "
     "h/2 of it)"},
};

// The spans refer to the arrays above without copying them, which a constant expression allows
// because arrays at namespace scope have static storage. woodeu and woodfi share this first list;
// woodfr adds its own entry, woodpol adds kNoUnitWeight.
constexpr std::span<const UnreadField> kEc5Unread[] = {kTimberUnread};
constexpr std::span<const UnreadField> kFrUnread[] = {kTimberUnread, kWoodfrUnread};
constexpr std::span<const UnreadField> kPolUnread[] = {kNoUnitWeight, kTimberUnread};

// The empty braces stand where the steel records give their plate runs and side runs, and nullptr
// where they give kThickestPlate.
constexpr CodeReads kWoodeuRecord{kWoodeu, {}, nullptr, {}, kEc5Unread};
constexpr CodeReads kWoodfiRecord{kWoodfi, {}, nullptr, {}, kEc5Unread};
constexpr CodeReads kWoodfrRecord{kWoodfr, {}, nullptr, {}, kFrUnread};
constexpr CodeReads kWoodpolRecord{kWoodpol, {}, nullptr, {}, kPolUnread};

}  // namespace timber_record

// The records are constants with static storage, so the reference stays valid for the whole run.
const CodeReads& WoodeuReads() { return timber_record::kWoodeuRecord; }
const CodeReads& WoodfiReads() { return timber_record::kWoodfiRecord; }
const CodeReads& WoodfrReads() { return timber_record::kWoodfrRecord; }
const CodeReads& WoodpolReads() { return timber_record::kWoodpolRecord; }

}  // namespace codecheck::code_reads
