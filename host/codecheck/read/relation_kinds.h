// The kinds of the rows of the door's table of relations (relation_table.h): what a row holds and
// its data, written in the row itself, so that a row is read whole where it is written and
// reordering rows moves no bound under another row's name. The common kinds have one refusal
// writer each, which names the fields from the row's data in the view's names:
// - ProductBound: a value at most scale·Π terms (I ≤ A·c², It ≤ Iy + Iz, a shear area ≤ A); its
//   Breaks in relation_rows_exact.cpp;
// - DescribedBound: a value within what the section's plates describe (described_section.h); in
//   relation_rows_plates.cpp;
// - BetweenBounds: a value between two expressions (b/4 ≤ b8 ≤ b/2); in relation_rows_parts.cpp.
// A relation of its own (a box's clear spans, an apex zone, the member's lengths) is an OwnCheck
// or a MemberOwnCheck, its check beside its row; an own check that serves several rows takes each
// row's data as a kind of its own (ElasticBound, FibreAxis, MaterialOrder, ...), its Breaks beside
// those rows.
//
// A new row of a common kind is only its data, in the rows file of its relation:
//   {"Avz ≤ A", kAllFamilies, kOfAny, kRounding, "why", "nearest",
//    ProductBound{kAvz, "a shear area", {1.0, {Term{kArea}}}}}
// A new kind is a type here, added to RelationKind, with its Breaks: of a RelationInput for a row
// of the section, of a MemberInput for a row of the member (relation_table.cpp tells them apart by
// which it takes); a kind without one, or with both, does not compile. A new quantity of a section
// is a row of section_quantities.h.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/codecheck/read/described_section.h"
#include "host/codecheck/read/section_view.h"
#include "host/codecheck/read/shape_kinds.h"
#include "host/objects/member_model.h"

namespace codecheck {

struct RelationInput {
    const SectionView& view;
    const DescribedSection& described;
    SectionMaterial material;
};

// The member whose values a row of the member reads, and the code it is checked to (CodeBits).
struct MemberInput {
    const host::MemberModel& model;
    unsigned codeBit;
};

// A relation broken, said as "HEAD; HINT--trust-units checks it as written"; one that no unit
// explains (trusted false) as HEAD alone, refused whatever the user trusts; one a real member may
// break (warned) as HEAD alone, warned of and checked as written.
struct Breach {
    std::string head;
    std::string hint = "the file takes m; ";
    bool trusted = true;
    bool warned = false;
};

struct RelationRow;

// Whether the input breaks the row; each breach said into breaches where it is given (a check
// that only asks whether the rows hold gives none).
using RelationCheck = bool (*)(const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches);
using MemberCheck = bool (*)(const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches);

namespace relation_rows {

// A factor of a product: a quantity, or the sum of two, to a power; orElse read in place of first
// where the file does not give first (a second flange's width that of the first).
struct Term {
    std::size_t first = kNone;
    std::size_t second = kNone;
    int power = 1;
    std::size_t orElse = kNone;
};

// scale · Π terms, of up to three terms: "A·ez1·ez2", "A·(ez1 + ez2)/2", "b/4".
struct Product {
    double scale = 1.0;
    std::array<Term, 3> terms{};
};

// A product's value of the view, none where a term is not given or the value is not finite; its
// formula in the view's names ("A·(ez1 + ez2)/2"); the values it reads, each once.
std::optional<double> ProductValue(const SectionView& view, const Product& product);
std::string ProductFormula(const SectionView& view, const Product& product);
std::vector<std::size_t> ProductValues(const SectionView& view, const Product& product);

// value ≤ bound, said as "no cross-section has WHAT above FORMULA = …".
struct ProductBound {
    std::size_t value;
    const char* what;  // "a second moment about y"
    Product bound;
};

// The value (a quantity, or the sum of two) within its span as the plates describe it
// (DescribedSection::*span), with the row's room: "no rolled I of these plates has WHAT outside
// 0.0052 to 0.0056 m²"; with above, within its high alone: "has WHAT above ABOVE, 0.1 m³"; a
// note said beside the value it works out: "Iy + Iz (0.01 m⁴, NOTE)".
struct DescribedBound {
    std::size_t value;
    std::size_t plus = kNone;
    const std::optional<Interval> DescribedSection::*span;
    const char* what;
    const char* above = nullptr;
    const char* note = nullptr;
};

// Words of a section, by the families they are said of: the first whose families hold it.
struct FamilyWords {
    FamilySet families;
    const char* words;
};

// low ≤ value ≤ high, of the sections of families (within the row's); a bound of no families is
// none.
struct Between {
    FamilySet families;
    std::size_t value;
    Product low;
    Product high;
};

// Its bounds, said as "VALUE cannot belong with …: no SUBJECT below LOW = … or above HIGH = …".
struct BetweenBounds {
    std::array<Between, 2> bounds;
    std::array<FamilyWords, 3> subjects;
};

// A relation checked by its own function, beside its row.
struct OwnCheck {
    RelationCheck check;
};

struct MemberOwnCheck {
    MemberCheck check;
};

// Wpl ≥ Wel = I / (the farther fibre) about one axis (relation_rows_exact.cpp).
struct ElasticBound {
    std::size_t plastic;
    std::size_t second;
    std::size_t fibre1;
    std::size_t fibre2;
    const char* about;
};

// The sum of two fibre distances at most the largest real extent across that axis, the largest
// span the door's table gives the size across it (relation_rows_exact.cpp).
struct ExtentAcross {
    std::size_t first;
    std::size_t second;
    std::size_t across;
};

// The fibre distances along one axis, y (ey1, ey2) or z (ez1, ez2), of the plates' centroid
// (relation_rows_plates.cpp).
struct FibreAxis {
    std::size_t first;
    std::size_t second;
    bool DescribedSection::*set;
    const char* axis;
};

// scale times a quantity, plus a second quantity (an extent: two fibre distances; two pieces'
// width and their gap).
struct Factor {
    std::size_t first = kNone;
    std::size_t second = kNone;
    double scale = 1.0;
};

// left = right within the row's room: scale times the product of the left's factors.
struct Agreement {
    std::array<Factor, 2> left;
    Factor right;
    double scale = 1.0;
    const char* scaleText = "";  // "π/4·"
};

// A timber section that is its b and h: its area and extents (relation_rows_timber.cpp).
struct TimberAgreements {
    const char* what;
    std::array<Agreement, 3> agreements;
};

// A timber section's second moment as its b and h give it: scale·across·along³.
struct MomentFormula {
    std::size_t moment;
    std::size_t across;
    std::size_t along;
    double scale;
    const char* formula;
};

struct TimberMoments {
    const char* what;
    std::array<std::optional<MomentFormula>, 2> moments;
};

// Two material values of which the first is never below the second, by host code
// (relation_rows_member.cpp).
struct MaterialOrder {
    LONG higher;
    LONG lower;
    const char* why;
};

using RelationKind = std::variant<ProductBound, DescribedBound, BetweenBounds, OwnCheck, ElasticBound, ExtentAcross,
                                  FibreAxis, TimberAgreements, TimberMoments, MemberOwnCheck, MaterialOrder>;

// Each kind's check of a view of the section, or of the member.
bool Breaks(const ProductBound& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches);
bool Breaks(const DescribedBound& kind, const RelationInput& in, const RelationRow& row,
            std::vector<Breach>* breaches);
bool Breaks(const BetweenBounds& kind, const RelationInput& in, const RelationRow& row,
            std::vector<Breach>* breaches);
bool Breaks(const OwnCheck& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches);
bool Breaks(const ElasticBound& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches);
bool Breaks(const ExtentAcross& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches);
bool Breaks(const FibreAxis& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches);
bool Breaks(const TimberAgreements& kind, const RelationInput& in, const RelationRow& row,
            std::vector<Breach>* breaches);
bool Breaks(const TimberMoments& kind, const RelationInput& in, const RelationRow& row,
            std::vector<Breach>* breaches);
bool Breaks(const MemberOwnCheck& kind, const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches);
bool Breaks(const MaterialOrder& kind, const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches);

// Whether a kind has its Breaks of the input.
template <typename Kind, typename Input>
concept BreaksOf = requires(const Kind& kind, const Input& in, const RelationRow& row, std::vector<Breach>* breaches) {
    { Breaks(kind, in, row, breaches) } -> std::same_as<bool>;
};

// A kind of row checks a view of the section or the member, one of them.
template <typename Kind>
concept RowKind = BreaksOf<Kind, RelationInput> != BreaksOf<Kind, MemberInput>;

// Whether every alternative of a variant is a RowKind.
template <typename Kinds>
inline constexpr bool kEveryRowKind = false;
template <typename... Kinds>
inline constexpr bool kEveryRowKind<std::variant<Kinds...>> = (RowKind<Kinds> && ...);

static_assert(kEveryRowKind<RelationKind>, "each kind of RelationKind has one Breaks, of a view or of the member");

}  // namespace relation_rows
}  // namespace codecheck
