#include "host/codecheck/read/relation_table.h"

#include <optional>
#include <utility>
#include <variant>

#include "platform/text/text.h"

namespace codecheck {
namespace {

std::vector<RelationRow> AllRelationRows()
{
    std::vector<RelationRow> rows;
    for (std::span<const RelationRow> part :
         {relation_rows::ExactRows(), relation_rows::SizeRows(), relation_rows::ReadRows(), relation_rows::PlateRows(),
          relation_rows::PartRows(), relation_rows::BoxRows(), relation_rows::NoSectionRows(),
          relation_rows::TimberRows(), relation_rows::ElasticRows(), relation_rows::LengthRows(),
          relation_rows::FactorRows(), relation_rows::MemberRows(),
          relation_rows::ApexRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

unsigned MaterialBitOf(SectionMaterial material)
{
    if (material == SectionMaterial::Steel) return kOfSteel;
    if (material == SectionMaterial::Timber) return kOfTimber;
    return kOfUnknown;
}

bool Applies(const RelationRow& row, const SectionView& view, SectionMaterial material)
{
    return !OfTheMember(row) && view.Is(row.families) && (row.materials & MaterialBitOf(material)) != 0;
}

// Whether the view breaks any row; each breach said where breaches is given.
bool ViewBreaks(const SectionView& view, SectionMaterial material, std::vector<Breach>* breaches)
{
    const DescribedSection described = Describe(view);
    const RelationInput in{view, described, material};
    bool broken = false;
    for (const RelationRow& row : RelationRows()) {
        if (!Applies(row, view, material) || !BreaksRow(row, in, breaches)) continue;
        broken = true;
        if (!breaches) return true;
    }
    return broken;
}

bool GivenAndNamed(const SectionView& view, std::size_t quantity)
{
    return Usable(view.values[quantity]) && *view.names[quantity] != '\0';
}

// Whether swapping back the two values makes every row hold, of a section its plates still describe
// where they described it as written.
bool Mends(SectionView& swapped, std::size_t first, std::size_t second, bool described, SectionMaterial material)
{
    std::swap(swapped.values[first], swapped.values[second]);
    const bool mends = (!described || Describe(swapped).Described()) && !ViewBreaks(swapped, material, nullptr);
    std::swap(swapped.values[first], swapped.values[second]);
    return mends;
}

using QuantityPair = std::pair<std::size_t, std::size_t>;

// Every two quantities a user may write one for another (section_quantities.h), class by class,
// each in the table's order.
std::vector<QuantityPair> SwapPairs()
{
    std::vector<QuantityPair> pairs;
    for (int swaps = static_cast<int>(SwapClass::None) + 1; swaps < static_cast<int>(SwapClass::Count); ++swaps)
        for (std::size_t first = 0; first < kQuantityCount; ++first)
            for (std::size_t second = first + 1; second < kQuantityCount; ++second)
                if (kQuantities[first].swaps == SwapClass(swaps) && kQuantities[second].swaps == SwapClass(swaps))
                    pairs.emplace_back(first, second);
    return pairs;
}

// Two given values of one quantity whose swap back makes every row hold.
std::optional<QuantityPair> MendingSwap(const SectionView& view, SectionMaterial material)
{
    static const std::vector<QuantityPair> pairs = SwapPairs();
    SectionView swapped = view;
    const bool described = Describe(view).Described();
    for (const auto& [first, second] : pairs) {
        if (!GivenAndNamed(view, first) || !GivenAndNamed(view, second)) continue;
        if (view.values[first] == view.values[second]) continue;
        if (Mends(swapped, first, second, described, material)) return QuantityPair{first, second};
    }
    return std::nullopt;
}

Finding FindingOf(Breach breach)
{
    if (breach.warned) return {Finding::Kind::Warning, std::move(breach.head)};
    if (!breach.trusted) return {Finding::Kind::Refusal, std::move(breach.head), false};
    return {Finding::Kind::Refusal, breach.head + "; " + breach.hint + "--trust-units checks it as written", true};
}

// Whether the input breaks the row's kind, where the kind checks that input; a kind of the other
// input holds for it.
template <typename Input>
bool KindBreaks(const RelationRow& row, const Input& in, std::vector<Breach>* breaches)
{
    return std::visit(
        [&]<typename Kind>(const Kind& kind) {
            if constexpr (relation_rows::BreaksOf<Kind, Input>)
                return Breaks(kind, in, row, breaches);
            else
                return false;
        },
        row.kind);
}

}  // namespace

namespace relation_rows {

bool Breaks(const OwnCheck& kind, const RelationInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return kind.check(in, row, breaches);
}

bool Breaks(const MemberOwnCheck& kind, const MemberInput& in, const RelationRow& row, std::vector<Breach>* breaches)
{
    return kind.check(in, row, breaches);
}

}  // namespace relation_rows

bool OfTheMember(const RelationRow& row)
{
    return std::visit([]<typename Kind>(const Kind&) { return relation_rows::BreaksOf<Kind, MemberInput>; },
                      row.kind);
}

bool BreaksRow(const RelationRow& row, const RelationInput& in, std::vector<Breach>* breaches)
{
    return KindBreaks(row, in, breaches);
}

bool BreaksRow(const RelationRow& row, const MemberInput& in, std::vector<Breach>* breaches)
{
    return KindBreaks(row, in, breaches);
}

std::span<const RelationRow> RelationRows()
{
    static const std::vector<RelationRow> rows = AllRelationRows();
    return rows;
}

std::vector<Finding> SectionFindings(const host::MemberModel& model, SectionMaterial material, unsigned codeBit)
{
    std::vector<Finding> findings;
    for (const SectionView& view : SectionViews(model, material, codeBit)) {
        std::vector<Breach> breaches;
        if (!ViewBreaks(view, material, &breaches)) continue;
        // A swap explains every breach at once: the first is said with it, in place of its hint.
        if (const auto swap = MendingSwap(view, material); swap && breaches.front().trusted) {
            const auto [first, second] = *swap;
            breaches.front().hint = view.path + view.names[first] + " and " + view.path + view.names[second] +
                                    " swapped? ";
            breaches.resize(1);
        }
        for (Breach& breach : breaches) findings.push_back(FindingOf(std::move(breach)));
    }
    return findings;
}

std::vector<Finding> RelationFindings(const host::MemberModel& model, SectionMaterial material, unsigned codeBit)
{
    std::vector<Finding> findings = SectionFindings(model, material, codeBit);
    // A member file of the COM path, or steelnl's own.
    const unsigned format = model.calcMember ? kSteelnl : kComCodes;
    const MemberInput in{model, codeBit};
    for (const RelationRow& row : RelationRows()) {
        if (!OfTheMember(row) || (row.codes & format) == 0) continue;
        std::vector<Breach> breaches;
        BreaksRow(row, in, &breaches);
        for (Breach& breach : breaches) findings.push_back(FindingOf(std::move(breach)));
    }
    return findings;
}

std::vector<std::string> SectionRefusals(const host::MemberModel& model, SectionMaterial material, unsigned codeBit)
{
    std::vector<std::string> refusals;
    for (Finding& finding : SectionFindings(model, material, codeBit)) refusals.push_back(std::move(finding.text));
    return refusals;
}

// Families named together where a set holds them all, before each alone.
struct FamilyGroup {
    FamilySet families;
    const char* word;
};

constexpr FamilyGroup kFamilyGroups[] = {
    {kIFamilies, "I"},
    {kBoxFamilies, "box"},
    {FamiliesOf(Family::AnglePairAsTee, Family::ChannelPair), "pair of angles laid as a tee or of channels"},
    {Bit(Family::Box), "box or hollow section"},
    {Bit(Family::Cruciform), "cruciform"},
};

std::string RoomText(double margin) { return platform::text::Format("%g %%", margin * 100.0); }

std::string FamiliesWord(FamilySet families)
{
    if (families == kAllFamilies) return "every section";
    std::vector<const char*> words;
    for (const FamilyGroup& group : kFamilyGroups)
        if ((families & group.families) == group.families) {
            words.push_back(group.word);
            families &= ~group.families;
        }
    for (unsigned f = 0; f < static_cast<unsigned>(Family::Count); ++f)
        if ((families & Bit(static_cast<Family>(f))) != 0) words.push_back(FamilyWord(static_cast<Family>(f)));
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + std::string(words[i]);
    return text;
}

}  // namespace codecheck
