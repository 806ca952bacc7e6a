#include "common/modulecore/testing/hostile/slips.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace hostile {
namespace {

// A slip of one number, named by its label: × 0.001 and × 0.01 as divisions, so that 1.3 slips to
// 0.0013 as a user types it.
struct SlipKind {
    std::string_view label;
    double (*slipped)(double);
};

constexpr SlipKind kSlipKinds[] = {
    {"× 1000", [](double value) { return value * 1000.0; }},
    {"× 0.001", [](double value) { return value / 1000.0; }},
    {"× 100", [](double value) { return value * 100.0; }},
    {"× 0.01", [](double value) { return value / 100.0; }},
    {"× -1", [](double value) { return -value; }},
};

constexpr std::string_view kSwapped = "↔";

// The plates of a steel section written so that they describe no section its module reads: a
// second flange (a tee's plate at its stem's tip) unlike the first, where the first is given; the
// web and the flange each half the section across them, the plates of a solid bar. Named by their
// kinds.
constexpr std::string_view kUnlikeTwin = "unlike its twin";
constexpr std::string_view kOfNothing = "plates of nothing";
// A second flange's plate left out where it is given: the module reads it as its twin, so a
// failing member passes by it never, whether it repeated its twin or not.
constexpr std::string_view kLeftOut = "a plate left out";

// A second flange's plate and the first flange's it repeats.
struct TwinPlate {
    std::string_view plate;
    std::string_view twin;
};

// A steel section's keys in each format: its object, its second flange's plates and twins, its web
// across its width and its flange across its depth.
struct SectionPlateKeys {
    std::string_view object[2];
    TwinPlate twins[2];
    std::string_view web, width, flange, depth;
};

constexpr SectionPlateKeys kSectionPlateKeys[] = {
    {{"section", "properties"}, {{"b2", "b"}, {"tf2", "tf"}}, "tw", "b", "tf", "h"},
    {{"profile", ""}, {{"width2", "width"}, {"flangeThickness2", "flangeThickness"}}, "webThickness", "width",
     "flangeThickness", "depth"},
};

// A second flange four fifths of its first: within the section's extents, beyond any rounding.
constexpr double kTwinShare = 0.8;

// A glued laminated beam's volume factor k_vol = (V0/V)^0.2 (V0 = 0.01 m³) of its apex zone, written
// as that of the whole beam, V = b·h·L: the Eurocode 5 modules' k_vol, woodpol's V/V0.
constexpr std::string_view kWholeBeam = "k_vol of the whole beam";
constexpr double kReferenceVolume = 0.01;

// Whether the member is of steel: a steelnl profile, or material values that give fy (code 4).
bool OfSteel(const Json& member)
{
    if (member.contains("profile")) return true;
    const Json* reals = member.contains("material") ? &member["material"] : nullptr;
    if (!reals || !reals->contains("reals")) return false;
    return (*reals)["reals"].contains("fy") || (*reals)["reals"].contains("4");
}

std::string Labelled(std::string_view kind) { return " (" + std::string(kind) + ")"; }

// The keys of one axis and those of the other that a user may write the wrong way round: the
// section's values about y and about z, in each member format.
struct AxisSwap {
    std::string_view one[2];
    std::string_view other[2];
};

constexpr AxisSwap kAxisSwaps[] = {
    {{"Iy"}, {"Iz"}},     {{"ey1", "ey2"}, {"ez1", "ez2"}}, {{"b"}, {"h"}},
    {{"Wply"}, {"Wplz"}}, {{"Avy"}, {"Avz"}},             {{"depth"}, {"width"}},
    {{"wplY"}, {"wplZ"}}, {{"fibreY1", "fibreY2"}, {"fibreZ1", "fibreZ2"}},
};

FieldPath KeyOf(const FieldPath& at, std::string_view key)
{
    const std::string name(key);
    return {at.name.empty() ? name : at.name + "." + name, at.pointer / name};
}

// The fields of keys in object, where it gives every one as a number.
std::optional<std::vector<FieldPath>> GivenKeys(const Json& object, const FieldPath& at, const std::string_view (&keys)[2])
{
    std::vector<FieldPath> fields;
    for (std::string_view key : keys) {
        if (key.empty()) continue;
        const auto found = object.find(std::string(key));
        if (found == object.end() || !found->is_number()) return std::nullopt;
        fields.push_back(KeyOf(at, key));
    }
    return fields;
}

std::string KeysNamed(const std::string_view (&keys)[2])
{
    std::string named(keys[0]);
    if (!keys[1].empty()) named.append("/").append(keys[1]);
    return named;
}

class SlipList {
public:
    SlipList(const Json& failing, const HostileTable& table, const std::string& way, const QuantityOf& quantityOf)
        : failing_(failing), table_(table), prefix_(way.empty() ? "" : way + ": "), quantityOf_(quantityOf)
    {
    }

    void AddNumberSlips()
    {
        for (const FieldPath& field : EveryNumber(failing_)) {
            const Json& current = failing_.at(field.pointer);
            const double value = current.get<double>();
            if (value == 0.0 || ListsField(table_.freelyScaled, field.name)) continue;
            for (const SlipKind& kind : kSlipKinds) {
                if (AllowsSlip(table_, field.name, kind.label)) continue;
                Mutation slip{field, AsFieldHolds(current, kind.slipped(value)), PassRule::NeverPasses};
                slip.label = prefix_ + field.name + " " + std::string(kind.label);
                slips_.push_back(std::move(slip));
            }
        }
    }

    void AddSwaps(const Json& node, const FieldPath& at)
    {
        if (node.is_object()) {
            for (const AxisSwap& swap : kAxisSwaps) AddSwap(node, at, swap);
            if (quantityOf_) AddQuantitySwaps(node, at);
            for (const auto& [key, value] : node.items()) AddSwaps(value, KeyOf(at, key));
        } else if (node.is_array()) {
            for (std::size_t i = 0; i < node.size(); ++i)
                AddSwaps(node.at(i), {at.name + "[" + std::to_string(i) + "]", at.pointer / i});
        }
    }

    // The plates of a steel section that describe no section its module reads.
    void AddPlateSlips()
    {
        if (!OfSteel(failing_)) return;
        for (const SectionPlateKeys& keys : kSectionPlateKeys) {
            FieldPath at{std::string(), Json::json_pointer()};
            const Json* object = &failing_;
            for (std::string_view key : keys.object) {
                if (key.empty() || !object->is_object()) continue;
                const auto found = object->find(std::string(key));
                object = found == object->end() ? nullptr : &*found;
                if (!object) break;
                at = KeyOf(at, key);
            }
            if (!object || !object->is_object()) continue;
            for (const TwinPlate& twin : keys.twins) {
                AddTwinSlip(*object, at, twin);
                AddLeftOutSlip(*object, at, twin);
            }
            AddNothingSlip(*object, at, keys);
        }
    }

    // The apex zone's k_vol or V/V0 of a timber member written as the whole beam's, where the member
    // gives it and its b, h and length.
    void AddWholeBeamSlips()
    {
        double beam = 1.0;
        for (const char* at : {"/section/properties/b", "/section/properties/h", "/definition/memberLength"}) {
            const Json::json_pointer pointer(at);
            if (!failing_.contains(pointer) || !failing_.at(pointer).is_number()) return;
            const double value = failing_.at(pointer).get<double>();
            if (!(value > 0.0)) return;
            beam *= value;
        }
        AddWholeBeamSlip({"definition.parameters.CurveKvol", Json::json_pointer("/definition/parameters/CurveKvol")},
                         std::pow(kReferenceVolume / beam, 0.2), "(V0/(b·h·L))^0.2");
        if (!failing_.contains("detailedChecks") || !failing_.at("detailedChecks").is_object()) return;
        for (const auto& part : failing_.at("detailedChecks").items())
            AddWholeBeamSlip({"detailedChecks." + part.key() + ".volumeRatio",
                              Json::json_pointer("/detailedChecks/" + part.key() + "/volumeRatio")},
                             beam / kReferenceVolume, "b·h·L/V0");
    }

    std::vector<Mutation> Made() && { return std::move(slips_); }

private:
    // The values of one axis written as the other's and the other's as the one's, where both are
    // given and differ: a section turned by a quarter in one of its values.
    void AddSwap(const Json& object, const FieldPath& at, const AxisSwap& swap)
    {
        const auto one = GivenKeys(object, at, swap.one);
        const auto other = GivenKeys(object, at, swap.other);
        if (!one || !other || one->size() != other->size()) return;
        std::vector<FieldChange> changes;
        bool differs = false;
        for (std::size_t i = 0; i < one->size(); ++i) {
            const Json& a = failing_.at((*one)[i].pointer);
            const Json& b = failing_.at((*other)[i].pointer);
            differs = differs || a != b;
            changes.push_back({(*one)[i], b});
            changes.push_back({(*other)[i], a});
        }
        const bool left = std::any_of(changes.begin(), changes.end(),
                                      [this](const FieldChange& change) { return LeftAlone(change.field.name); });
        if (!differs || left) return;
        Mutation slip{changes.front().field, changes.front().value, PassRule::NeverPasses};
        slip.alongside.assign(changes.begin() + 1, changes.end());
        const std::string holder = at.name.empty() ? "" : at.name + ".";
        slip.label = prefix_ + holder + KeysNamed(swap.one) + " " + std::string(kSwapped) + " " + KeysNamed(swap.other);
        made_.insert(slip.label);
        slips_.push_back(std::move(slip));
    }

    // Each two values of one quantity that object gives (two thicknesses, two fibre distances, an
    // area and a shear area), where they differ and no axis swap above swapped them already.
    void AddQuantitySwaps(const Json& object, const FieldPath& at)
    {
        struct Given {
            FieldPath field;
            std::string key;
            std::string quantity;
        };
        std::vector<Given> given;
        for (const auto& [key, value] : object.items()) {
            if (!value.is_number() || value.get<double>() == 0.0) continue;
            const FieldPath field = KeyOf(at, key);
            std::string quantity = quantityOf_(field.name);
            if (!quantity.empty() && !LeftAlone(field.name)) given.push_back({field, key, std::move(quantity)});
        }
        for (std::size_t i = 0; i < given.size(); ++i)
            for (std::size_t j = i + 1; j < given.size(); ++j)
                if (given[i].quantity == given[j].quantity) AddPairSwap(at, given[i].field, given[i].key, given[j].field, given[j].key);
    }

    void AddPairSwap(const FieldPath& at, const FieldPath& one, const std::string& oneKey, const FieldPath& other,
                     const std::string& otherKey)
    {
        const Json& a = failing_.at(one.pointer);
        const Json& b = failing_.at(other.pointer);
        const std::string holder = prefix_ + (at.name.empty() ? "" : at.name + ".");
        const std::string swapped = " " + std::string(kSwapped) + " ";
        const std::string label = holder + oneKey + swapped + otherKey;
        // An axis swap above may have made it already, named either way round.
        if (a == b || made_.contains(holder + otherKey + swapped + oneKey) || !made_.insert(label).second) return;
        Mutation slip{one, b, PassRule::NeverPasses};
        slip.alongside.push_back({other, a});
        slip.label = label;
        slips_.push_back(std::move(slip));
    }

    // A second flange's plate written unlike its twin, where its twin is given.
    void AddTwinSlip(const Json& object, const FieldPath& at, const TwinPlate& twin)
    {
        const auto given = object.find(std::string(twin.twin));
        if (given == object.end() || !given->is_number() || given->get<double>() <= 0.0) return;
        const FieldPath plate = KeyOf(at, twin.plate);
        if (LeftAlone(plate.name, kUnlikeTwin)) return;
        Mutation slip{plate, kTwinShare * given->get<double>(), PassRule::NeverPasses};
        slip.label = prefix_ + plate.name + " = 0.8·" + std::string(twin.twin) + Labelled(kUnlikeTwin);
        slips_.push_back(std::move(slip));
    }

    // A second flange's plate left out (0, the host's "not given"), where it and its twin are given.
    void AddLeftOutSlip(const Json& object, const FieldPath& at, const TwinPlate& twin)
    {
        for (std::string_view key : {twin.plate, twin.twin}) {
            const auto given = object.find(std::string(key));
            if (given == object.end() || !given->is_number() || given->get<double>() <= 0.0) return;
        }
        const FieldPath plate = KeyOf(at, twin.plate);
        if (LeftAlone(plate.name, kLeftOut)) return;
        Mutation slip{plate, 0.0, PassRule::NeverPasses};
        slip.label = prefix_ + plate.name + " left out" + Labelled(kLeftOut);
        slips_.push_back(std::move(slip));
    }

    // The web half the section's width and the flange half its depth, where all four are given.
    void AddNothingSlip(const Json& object, const FieldPath& at, const SectionPlateKeys& keys)
    {
        std::vector<double> values;
        for (std::string_view key : {keys.web, keys.width, keys.flange, keys.depth}) {
            const auto found = object.find(std::string(key));
            if (found == object.end() || !found->is_number() || found->get<double>() <= 0.0) return;
            values.push_back(found->get<double>());
        }
        const FieldPath web = KeyOf(at, keys.web), flange = KeyOf(at, keys.flange);
        if (LeftAlone(web.name, kOfNothing) || LeftAlone(flange.name, kOfNothing)) return;
        Mutation slip{web, values[1] / 2.0, PassRule::NeverPasses};
        slip.alongside.push_back({flange, values[3] / 2.0});
        slip.label = prefix_ + web.name + " = " + std::string(keys.width) + "/2, " + std::string(keys.flange) + " = " +
                     std::string(keys.depth) + "/2" + Labelled(kOfNothing);
        slips_.push_back(std::move(slip));
    }

    void AddWholeBeamSlip(const FieldPath& field, double value, const char* formula)
    {
        if (!failing_.contains(field.pointer) || !failing_.at(field.pointer).is_number() ||
            !(failing_.at(field.pointer).get<double>() > 0.0) || LeftAlone(field.name, kWholeBeam))
            return;
        Mutation slip{field, value, PassRule::NeverPasses};
        slip.label = prefix_ + field.name + " = " + formula + Labelled(kWholeBeam);
        slips_.push_back(std::move(slip));
    }

    // Whether the table leaves the field out of the slips of the kind (the swaps by default): freely
    // scaled, or allowed them.
    bool LeftAlone(const std::string& field, std::string_view kind = kSwapped) const
    {
        return ListsField(table_.freelyScaled, field) || AllowsSlip(table_, field, kind);
    }

    const Json& failing_;
    const HostileTable& table_;
    std::string prefix_;
    const QuantityOf& quantityOf_;
    std::set<std::string> made_;  // the swaps' labels
    std::vector<Mutation> slips_;
};

}  // namespace

std::vector<Mutation> SlipsOf(const Json& failing, const HostileTable& table, const std::string& way,
                              const QuantityOf& quantityOf)
{
    SlipList list(failing, table, way, quantityOf);
    list.AddNumberSlips();
    list.AddSwaps(failing, FieldPath{std::string(), Json::json_pointer()});
    list.AddPlateSlips();
    list.AddWholeBeamSlips();
    return std::move(list).Made();
}

// The kind a slip's name ends with ("... (unlike its twin)"); empty for none.
std::string_view LabelledKindOf(std::string_view name)
{
    for (std::string_view kind : {kUnlikeTwin, kOfNothing, kLeftOut, kWholeBeam})
        if (name.ends_with(Labelled(kind))) return kind;
    return {};
}

// The kind of a slip of the plates its name ends with; empty for none.
std::string_view PlateKindOf(std::string_view name)
{
    const std::string_view kind = LabelledKindOf(name);
    return IsPlateSlipKind(kind) ? kind : std::string_view{};
}

bool NamesSlip(std::string_view name)
{
    if (!LabelledKindOf(name).empty()) return true;
    const auto endsWithKind = [name](const SlipKind& kind) {
        return name.size() > kind.label.size() && name.ends_with(kind.label) && name[name.size() - kind.label.size() - 1] == ' ';
    };
    return std::any_of(std::begin(kSlipKinds), std::end(kSlipKinds), endsWithKind) ||
           name.find(" " + std::string(kSwapped) + " ") != std::string_view::npos;
}

std::string SlipKindOf(std::string_view name)
{
    if (!NamesSlip(name)) return {};
    if (const std::string_view labelled = LabelledKindOf(name); !labelled.empty()) return std::string(labelled);
    if (name.find(" " + std::string(kSwapped) + " ") != std::string_view::npos) return std::string(kSwapped);
    for (const SlipKind& kind : kSlipKinds)
        if (name.ends_with(kind.label)) return std::string(kind.label);
    return {};
}

bool IsPlateSlipKind(std::string_view kind) { return kind == kUnlikeTwin || kind == kOfNothing || kind == kLeftOut; }

bool TellsReach(std::string_view kind) { return kind != kLeftOut; }

bool MadeWhole(std::string_view kind) { return kind == kSwapped || IsPlateSlipKind(kind) || kind == kWholeBeam; }

bool NamesSlipKind(std::string_view kind)
{
    return kind == kSwapped || IsPlateSlipKind(kind) || kind == kWholeBeam ||
           std::any_of(std::begin(kSlipKinds), std::end(kSlipKinds),
                       [kind](const SlipKind& known) { return known.label == kind; });
}

void PlateSlipTally::Count(std::string_view name, bool passedItsMember)
{
    const std::string_view kind = PlateKindOf(name);
    if (kind.empty()) return;
    ++made[std::string(kind)];
    passed += passedItsMember ? 1 : 0;
}

std::string PlateSlipTally::Line(std::string_view module) const
{
    std::string counts;
    for (const auto& [kind, count] : made) counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    return "plate slips of " + std::string(module) + ": " + (counts.empty() ? "none" : counts) + "; " +
           std::to_string(passed) + " passed";
}

}  // namespace hostile
