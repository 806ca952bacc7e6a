#include "host/objects/load_cases_json.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "host/objects/deflection_limit_values.h"
#include "host/objects/number_text.h"

namespace host {

namespace {

constexpr LONG kFirstCaseNumber = 1;
constexpr LONG kHostNatureFirst = 0;
constexpr LONG kHostNatureLast = 6;

double Deflection(const JsonField& field)
{
    const double value = field.Number();
    if (const std::optional<std::string> refusal = MadeUpDeflection("a deflection", value)) field.Fail(*refusal);
    return value;
}

double DeflectionOr(const JsonField& field, std::string_view key)
{
    return field.Has(key) ? Deflection(field.Member(key)) : 0.0;
}

std::vector<double> ReadAlong(const JsonField& field)
{
    field.ExpectArray();
    if (field.Size() == 0) field.Fail("expected at least one value");
    std::vector<double> values;
    values.reserve(field.Size());
    for (std::size_t i = 0; i < field.Size(); ++i) values.push_back(Deflection(field.Element(i)));
    return values;
}

DeflectionValues ReadDeflections(const JsonField& field)
{
    field.ExpectObject({"y", "z", "wholeY", "wholeZ", "displacementX", "displacementY"});
    DeflectionValues values;
    if (field.Has("y")) values.alongY = ReadAlong(field.Member("y"));
    if (field.Has("z")) values.alongZ = ReadAlong(field.Member("z"));
    values.wholeY = DeflectionOr(field, "wholeY");
    values.wholeZ = DeflectionOr(field, "wholeZ");
    values.displacementX = DeflectionOr(field, "displacementX");
    values.displacementY = DeflectionOr(field, "displacementY");
    return values;
}

LoadCaseValues ReadCase(const JsonField& field, std::size_t index)
{
    field.ExpectObject({"number", "name", "nature", "durationClass", "deflections"});
    LoadCaseValues loadCase;
    loadCase.number = field.IntegerOr("number", static_cast<LONG>(index + 1));
    // The host numbers its load cases from 1: a case numbered otherwise is refused where it is
    // written, not at the combination that no longer finds it.
    if (loadCase.number < kFirstCaseNumber)
        field.Member("number").Fail(std::to_string(loadCase.number) + " is no load case number: expected a whole number from " +
                                    std::to_string(kFirstCaseNumber));
    if (field.Has("name")) loadCase.name = field.Member("name").Text();
    // Any host value: what a module makes of a nature or class outside its table is its own.
    loadCase.nature = field.IntegerOr("nature", loadCase.nature);
    loadCase.durationClass = field.IntegerOr("durationClass", loadCase.durationClass);
    if (field.Has("deflections")) loadCase.deflections = ReadDeflections(field.Member("deflections"));
    return loadCase;
}

std::vector<LoadCaseValues> ReadCases(const JsonField& field)
{
    field.ExpectArray();
    if (field.Size() == 0) field.Fail("expected at least one case");
    std::vector<LoadCaseValues> cases;
    for (std::size_t i = 0; i < field.Size(); ++i) {
        const JsonField entry = field.Element(i);
        LoadCaseValues loadCase = ReadCase(entry, i);
        const auto same = [&](const LoadCaseValues& other) { return other.number == loadCase.number; };
        if (std::any_of(cases.begin(), cases.end(), same))
            entry.Fail("a second case with number " + std::to_string(loadCase.number));
        cases.push_back(std::move(loadCase));
    }
    return cases;
}

CombinationComponent ReadComponent(const JsonField& field, const std::vector<LoadCaseValues>& cases)
{
    field.ExpectObject({"case", "factor"});
    const JsonField number = field.Member("case");
    const LONG wanted = number.Integer();
    const auto found = std::find_if(cases.begin(), cases.end(), [&](const auto& c) { return c.number == wanted; });
    if (found == cases.end()) number.Fail("no case with number " + std::to_string(wanted));
    return {static_cast<std::size_t>(found - cases.begin()), field.NumberOr("factor", 1.0)};
}

CombinationValues ReadCombination(const JsonField& field, const std::vector<LoadCaseValues>& cases)
{
    field.ExpectObject({"name", "kind", "components", "deflections"});
    CombinationValues combination;
    if (field.Has("name")) combination.name = field.Member("name").Text();
    // Any host value: only kind 5 has a meaning of its own.
    combination.kind = field.IntegerOr("kind", combination.kind);
    if (field.Has("components")) {
        const JsonField components = field.Member("components");
        components.ExpectArray();
        for (std::size_t i = 0; i < components.Size(); ++i)
            combination.components.push_back(ReadComponent(components.Element(i), cases));
    }
    if (field.Has("deflections")) combination.deflections = ReadDeflections(field.Member("deflections"));
    return combination;
}

// A combination factor psi is a share of the variable action: 0 to 1 (-0.3 is a slip of the sign).
double Psi(const JsonField& entry, std::string_view key)
{
    if (!entry.Has(key)) return 0.0;
    const JsonField field = entry.Member(key);
    const double psi = field.Number();
    if (!(psi >= 0.0 && psi <= 1.0)) field.Fail("the combination factor " + NumberText(psi) + ": it takes 0 to 1");
    return psi;
}

// psi0 and psi2 by host nature, each nature once; a factor the file leaves out is 0.
std::map<LONG, CombinationFactorValues> ReadCombinationFactors(const JsonField& field)
{
    field.ExpectArray();
    std::map<LONG, CombinationFactorValues> factors;
    for (std::size_t i = 0; i < field.Size(); ++i) {
        const JsonField entry = field.Element(i);
        entry.ExpectObject({"nature", "psi0", "psi2"});
        const JsonField nature = entry.Member("nature");
        const LONG code = nature.Integer();
        if (code < kHostNatureFirst || code > kHostNatureLast)
            nature.Fail(std::to_string(code) + " is no host nature: expected a whole number from 0 to 6");
        const CombinationFactorValues values{Psi(entry, "psi0"), Psi(entry, "psi2")};
        if (!factors.emplace(code, values).second) nature.Fail("a second entry of nature " + std::to_string(code));
    }
    return factors;
}

}  // namespace

LoadCaseSetValues ReadLoadCases(const JsonField& field)
{
    field.ExpectObject({"id", "cases", "combinationFactors", "combinations"});
    LoadCaseSetValues set;
    set.id = field.IntegerOr("id", set.id);
    if (field.Has("combinationFactors")) set.combinationFactors = ReadCombinationFactors(field.Member("combinationFactors"));
    const JsonField cases = field.Member("cases");
    set.cases = ReadCases(cases);
    if (!field.Has("combinations")) {
        if (set.cases.size() > 1) cases.Fail("a set without combinations is one simple load case");
        return set;
    }
    const JsonField combinations = field.Member("combinations");
    combinations.ExpectArray();
    if (combinations.Size() == 0) combinations.Fail("expected at least one combination");
    for (std::size_t i = 0; i < combinations.Size(); ++i)
        set.combinations.push_back(ReadCombination(combinations.Element(i), set.cases));
    return set;
}

}  // namespace host
