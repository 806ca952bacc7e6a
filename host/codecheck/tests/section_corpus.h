// The corpus of real sections (tests/data/sections/, written by scripts/section-corpus): every
// section of the published series, each written the ways engineers write it, and the member files
// that carry one to the door of each steel code.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace section_corpus {

using Json = nlohmann::json;

// One writing of one section: its family's file (without ".json"), name, writing, the host shape
// indexes it is given with, steelnl's shape code (0: steelnl does not check the family) and its
// properties as a member file writes them.
struct CorpusSection {
    std::string family;
    std::string name;
    std::string writing;
    std::vector<int> shapes;
    int steelnlShape = 0;
    Json properties;
};

inline std::vector<CorpusSection> ReadFamily(const std::filesystem::path& file)
{
    std::ifstream in(file);
    const Json document = Json::parse(in);
    std::vector<CorpusSection> sections;
    for (const Json& record : document.at("sections"))
        sections.push_back({file.stem().string(), record.at("name"), record.at("writing"),
                            record.at("shapes").get<std::vector<int>>(), record.value("steelnlShape", 0),
                            record.at("properties")});
    return sections;
}

// The COM path's steel codes.
inline const std::vector<std::string>& ComSteelCodes()
{
    static const std::vector<std::string> codes = {"AIJ-ASD 05", "SNiP II-23-81", "NS 3472:2001", "BS 5950:2000"};
    return codes;
}

// A member of 6 m in S355, the section given with shapeIndex, in compression and bent about y
// (forces well above the door's 1000 N of a member in kN).
inline Json ComMember(const std::string& code, const CorpusSection& section, int shapeIndex)
{
    return {{"code", code},
            {"definition", {{"name", section.name + ", " + section.writing}, {"memberLength", 6.0}}},
            {"section", {{"shapeIndex", shapeIndex}, {"properties", section.properties}}},
            {"material", {{"name", "S355"}, {"reals", {{"E", 2.1e11}, {"fy", 3.55e8}}}}},
            {"points", {{{"position", 0.5}, {"forces", {{"N", 1.0e5}, {"My", 1.0e4}}}}}}};
}

// The profile of a steelnl member: the member file's properties by steelnl's names.
inline Json SteelnlProfile(const CorpusSection& section)
{
    static const std::pair<const char*, const char*> kNames[] = {
        {"h", "depth"}, {"hw", "webDepth"}, {"b", "width"}, {"b2", "width2"}, {"tw", "webThickness"},
        {"tf", "flangeThickness"}, {"tf2", "flangeThickness2"}, {"r", "radius"}, {"ez1", "fibreY1"},
        {"ez2", "fibreY2"}, {"ey1", "fibreZ1"}, {"ey2", "fibreZ2"}, {"It", "It"}, {"Iy", "Iy"}, {"Iz", "Iz"},
        {"A", "area"}, {"Wply", "wplY"}, {"Wplz", "wplZ"}};
    Json profile = {{"shapeCode", section.steelnlShape}};
    for (const auto& [name, field] : kNames)
        if (section.properties.contains(name)) profile[field] = section.properties.at(name);
    return profile;
}

// A steelnl member of 6 m in S355 (kN, kN·m, kPa), in compression and bent about y.
inline Json SteelnlMember(const CorpusSection& section)
{
    return {{"code", "steelnl"},
            {"definition",
             {{"name", section.name + ", " + section.writing}, {"lengthY", 6.0}, {"lengthZ", 6.0},
              {"bucklingTypeY", 1}, {"bucklingTypeZ", 1}, {"bucklingCoefY", 1.0}, {"bucklingCoefZ", 1.0},
              {"latBuckType", 1}, {"ltbCoefA", 1.0}, {"ltbCoefB", 1.0}, {"checkCoefficient", 1.0}}},
            {"profile", SteelnlProfile(section)},
            {"forces", {{"point", {{"Fx", 100.0}, {"My", 10.0}}}}},
            {"material", {{"kind", 1}, {"E", 2.1e8}, {"G", 8.1e7}, {"fy", 355000.0}, {"nu", 0.3}}}};
}

}  // namespace section_corpus
