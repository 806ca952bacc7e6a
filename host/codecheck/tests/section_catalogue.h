// Sections of the published tables as member files give them (m, m², m³, m⁴): the smallest of
// each family the steel modules check and the largest rolled and welded steel sections, through
// the COM path and as steelnl profiles; the smallest and the largest timber. And a section
// written wholly in a smaller unit, as a user slips.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace section_catalogue {

using CatalogueJson = nlohmann::json;

// A section of the host's shape index with its properties, and the moment (N·m) about y (or about
// z) that loads a beam of 1 m in S275 to a fraction of its capacity; the property the door names
// first when the section is typed wholly in cm.
struct ComSection {
    const char* name;
    int shape;
    CatalogueJson properties;
    const char* moment;
    double value;
    const char* refusedInCm = "A";
};

// Properties of the published tables (PFC, L, RHS, CHS, UB) and of tees cut from the UB; the
// back-to-back channels are two PFC 100 x 50 x 10 (Iz = 2 (32.3 + 13.0 x 1.55²) cm⁴). The
// welded channel is of 100 x 5 and 50 x 8 plates. A channel's web back lies at ey2, as the steel
// modules read it (host/codecheck/read/shape_kinds.cpp).
inline const std::vector<ComSection>& SmallestSections()
{
    static const std::vector<ComSection> sections = {
        {"PFC 100 x 50 x 10", 37,
         {{"h", 0.1}, {"b", 0.05}, {"tw", 0.005}, {"tf", 0.0085}, {"r", 0.009}, {"ey1", 0.0345}, {"ey2", 0.0155},
          {"ez1", 0.05}, {"ez2", 0.05}, {"It", 2.53e-8}, {"Iy", 2.07e-6}, {"Iz", 3.23e-7}, {"A", 1.30e-3},
          {"Wply", 4.89e-5}},
         "My", 3.0e3},
        {"L 20 x 20 x 3", 2,
         {{"h", 0.02}, {"b", 0.02}, {"tw", 0.003}, {"tf", 0.003}, {"r", 0.0035}, {"ey1", 0.006}, {"ey2", 0.014},
          {"ez1", 0.014}, {"ez2", 0.006}, {"It", 3.54e-10}, {"Iy", 3.9e-9}, {"Iz", 3.9e-9}, {"A", 1.12e-4}},
         "My", 30.0},
        {"RHS 40 x 20 x 2", 31,
         {{"h", 0.04}, {"b", 0.02}, {"tw", 0.002}, {"tf", 0.002}, {"r", 0.002}, {"ey1", 0.01}, {"ey2", 0.01},
          {"ez1", 0.02}, {"ez2", 0.02}, {"It", 3.45e-8}, {"Iy", 4.05e-8}, {"Iz", 1.34e-8}, {"A", 2.14e-4},
          {"Wply", 2.61e-6}},
         "My", 200.0},
        {"CHS 21.3 x 2.3", 34,
         {{"h", 0.0213}, {"b", 0.0213}, {"tw", 0.0023}, {"tf", 0.0023}, {"ey1", 0.01065}, {"ey2", 0.01065},
          {"ez1", 0.01065}, {"ez2", 0.01065}, {"It", 1.26e-8}, {"Iy", 6.3e-9}, {"Iz", 6.3e-9}, {"A", 1.37e-4},
          {"Wply", 8.0e-7}},
         "My", 50.0},
        {"UB 127 x 76 x 13", 20,
         {{"h", 0.127}, {"hw", 0.1118}, {"h4", 0.0964}, {"b", 0.076}, {"tw", 0.004}, {"tf", 0.0076},
          {"tf2", 0.0076}, {"r", 0.0076}, {"ey1", 0.038}, {"ey2", 0.038}, {"ez1", 0.0635}, {"ez2", 0.0635},
          {"It", 2.85e-8}, {"Iy", 4.73e-6}, {"Iz", 5.57e-7}, {"A", 1.65e-3}, {"Wply", 8.44e-5}},
         "My", 5.0e3},
        {"tee of UB 127 x 76 x 13", 26,
         {{"h", 0.0635}, {"b", 0.076}, {"tw", 0.004}, {"tf", 0.0076}, {"r", 0.0076}, {"ey1", 0.038},
          {"ey2", 0.038}, {"ez1", 0.01266}, {"ez2", 0.05084}, {"It", 1.42e-8}, {"Iy", 2.24e-7}, {"Iz", 2.78e-7},
          {"A", 8.25e-4}},
         "My", 500.0},
        {"2 PFC 100 x 50 x 10 back to back", 39,
         {{"h", 0.1}, {"b", 0.1}, {"tw", 0.005}, {"tf", 0.0085}, {"r", 0.009}, {"ey1", 0.05}, {"ey2", 0.05},
          {"ez1", 0.05}, {"ez2", 0.05}, {"It", 5.06e-8}, {"Iy", 4.14e-6}, {"Iz", 1.27e-6}, {"A", 2.6e-3},
          {"Wply", 9.78e-5}},
         "Mz", 3.0e3},
        {"welded channel 100 x 50", 50,
         {{"h", 0.1}, {"b", 0.05}, {"tw", 0.005}, {"tf", 0.008}, {"ey1", 0.0155}, {"ey2", 0.0345}, {"ez1", 0.05},
          {"ez2", 0.05}, {"It", 2.2e-8}, {"Iy", 2.0e-6}, {"Iz", 3.1e-7}, {"A", 1.25e-3}, {"Wply", 4.7e-5}},
         "My", 3.0e3},
    };
    return sections;
}

// The deepest rolled I of the tables (HE 1000 B, published values), the heaviest rolled column
// and the largest welded sections, worked from their plates (fillets left out): for flanges b x tf
// and a web hw = h - 2 tf thick tw, A = 2 b tf + hw tw, Iy = (b h³ - (b - tw) hw³)/12,
// Iz = (2 tf b³ + hw tw³)/12, It = (2 b tf³ + hw tw³)/3, Wply = b tf (h - tf) + tw hw²/4; for a box
// of side a and wall t, A = a² - (a - 2t)², Iy = (a⁴ - (a - 2t)⁴)/12, It = (a - t)³ t (Bredt),
// Wply = (a³ - (a - 2t)³)/4. Each at about 0.3 of its plastic moment in S275.
inline const std::vector<ComSection>& LargestSections()
{
    static const std::vector<ComSection> sections = {
        {"HE 1000 B", 10,
         {{"h", 1.0}, {"b", 0.3}, {"tw", 0.019}, {"tf", 0.036}, {"r", 0.03}, {"ey1", 0.15}, {"ey2", 0.15},
          {"ez1", 0.5}, {"ez2", 0.5}, {"It", 1.254e-5}, {"Iy", 6.447e-3}, {"Iz", 1.628e-4}, {"A", 0.04},
          {"Wply", 0.01486}},
         "My", 1.2e6},
        // h 600, b 476, tw 100, tf 140: A = 0.13328 + 0.032 = 0.16528 m².
        {"HD 400 x 1299", 10,
         {{"h", 0.6}, {"b", 0.476}, {"tw", 0.1}, {"tf", 0.14}, {"r", 0.015}, {"ey1", 0.238}, {"ey2", 0.238},
          {"ez1", 0.3}, {"ez2", 0.3}, {"It", 9.77429e-4}, {"Iy", 7.54127e-3}, {"Iz", 2.54317e-3}, {"A", 0.16528},
          {"Wply", 0.0332144}},
         "My", 2.7e6},
        // h 4500, flanges 1200 x 120, web 30: A = 0.288 + 4.26 x 0.03 = 0.4158 m².
        {"welded plate girder 4500 x 1200", 46,
         {{"h", 4.5}, {"b", 1.2}, {"tw", 0.03}, {"tf", 0.12}, {"ey1", 0.6}, {"ey2", 0.6}, {"ez1", 2.25},
          {"ez2", 2.25}, {"It", 1.42074e-3}, {"Iy", 1.57489}, {"Iz", 0.0345696}, {"A", 0.4158},
          {"Wply", 0.766827}},
         "My", 6.3e7},
        // The thickest plates: h 1000, flanges 600 x 200, web 100: A = 0.24 + 0.06 = 0.3 m².
        {"welded column 1000 x 600, 200 mm flanges", 46,
         {{"h", 1.0}, {"b", 0.6}, {"tw", 0.1}, {"tf", 0.2}, {"ey1", 0.3}, {"ey2", 0.3}, {"ez1", 0.5}, {"ez2", 0.5},
          {"It", 3.4e-3}, {"Iy", 0.041}, {"Iz", 7.25e-3}, {"A", 0.3}, {"Wply", 0.105}},
         "My", 8.7e6},
        // a = 2000, t = 100: A = 4 - 3.24 = 0.76 m², Iy = (16 - 10.4976)/12 = 0.458533 m⁴.
        {"welded box column 2000 x 2000 x 100", 16,
         {{"h", 2.0}, {"b", 2.0}, {"tw", 0.1}, {"tf", 0.1}, {"ey1", 1.0}, {"ey2", 1.0}, {"ez1", 1.0}, {"ez2", 1.0},
          {"It", 0.6859}, {"Iy", 0.458533}, {"Iz", 0.458533}, {"A", 0.76}, {"Wply", 0.542}, {"Wplz", 0.542}},
         "My", 4.5e7},
    };
    return sections;
}

// Solid bars, flats and round tubes, the smallest and the largest, below and above the area that
// refuses every other steel section typed in cm: round bars of 10 and 600 mm (A = π d²/4,
// I = π d⁴/64, It = π d⁴/32, Wpl = d³/6), a 20 x 2 flat on edge and a 1250 x 80 wide flat laid
// flat (A = b h, Iy = b h³/12, It = b h³/3 (1 − 0.63 h/b) of the thinner side h, Wply = b h²/4),
// a CHS 17.2 x 1.8 (EN 10255) and an offshore leg's can of 2032 x 120 (A = π (D − t) t,
// I = π (D⁴ − (D − 2t)⁴)/64, It = 2 I, Wpl = (D³ − (D − 2t)³)/6). The bars and flats take the
// shape without plate parts that three of the modules check (56), the tubes the CHS (34).
inline const std::vector<ComSection>& BarsAndTubes()
{
    static const std::vector<ComSection> sections = {
        {"round bar 10", 56,
         {{"h", 0.01}, {"b", 0.01}, {"ey1", 0.005}, {"ey2", 0.005}, {"ez1", 0.005}, {"ez2", 0.005}, {"It", 9.817e-10},
          {"Iy", 4.909e-10}, {"Iz", 4.909e-10}, {"A", 7.854e-5}, {"Wply", 1.667e-7}},
         "My", 8.0},
        {"flat 20 x 2", 56,
         {{"h", 0.02}, {"b", 0.002}, {"ey1", 0.001}, {"ey2", 0.001}, {"ez1", 0.01}, {"ez2", 0.01}, {"It", 4.997e-11},
          {"Iy", 1.333e-9}, {"Iz", 1.333e-11}, {"A", 4.0e-5}, {"Wply", 2.0e-7}},
         "My", 10.0},
        {"CHS 17.2 x 1.8", 34,
         {{"h", 0.0172}, {"b", 0.0172}, {"tw", 0.0018}, {"tf", 0.0018}, {"ey1", 0.0086}, {"ey2", 0.0086},
          {"ez1", 0.0086}, {"ez2", 0.0086}, {"It", 5.234e-9}, {"Iy", 2.617e-9}, {"Iz", 2.617e-9}, {"A", 8.708e-5},
          {"Wply", 4.288e-7}},
         "My", 25.0, "tw"},
        {"round bar 600", 56,
         {{"h", 0.6}, {"b", 0.6}, {"ey1", 0.3}, {"ey2", 0.3}, {"ez1", 0.3}, {"ez2", 0.3}, {"It", 0.0127235},
          {"Iy", 0.00636173}, {"Iz", 0.00636173}, {"A", 0.282743}, {"Wply", 0.036}},
         "My", 1.75e6},
        {"wide flat 1250 x 80", 56,
         {{"h", 0.08}, {"b", 1.25}, {"ey1", 0.625}, {"ey2", 0.625}, {"ez1", 0.04}, {"ez2", 0.04}, {"It", 2.047e-4},
          {"Iy", 5.333e-5}, {"Iz", 0.0130208}, {"A", 0.1}, {"Wply", 0.002}},
         "My", 1.1e5},
        {"CHS 2032 x 120", 34,
         {{"h", 2.032}, {"b", 2.032}, {"tw", 0.12}, {"tf", 0.12}, {"ey1", 1.016}, {"ey2", 1.016}, {"ez1", 1.016},
          {"ez2", 1.016}, {"It", 0.661366}, {"Iy", 0.330683}, {"Iz", 0.330683}, {"A", 0.720807}, {"Wply", 0.439265}},
         "My", 2.68e7},
    };
    return sections;
}

// A beam of 1 m in S275 of the section, checked to code with the key LaterBuck, the moment at
// mid-span.
inline CatalogueJson BeamMember(const char* code, int lateralBuckling, const ComSection& s)
{
    return {
        {"code", code},
        {"definition",
         {{"name", s.name}, {"memberLength", 1.0}, {"memberType", 3}, {"parameters", {{"LaterBuck", lateralBuckling}}}}},
        {"section", {{"shapeIndex", s.shape}, {"properties", s.properties}}},
        {"material", {{"name", "S275"}, {"reals", {{"E", 2.05e11}, {"fy", 2.75e8}}}}},
        {"points", {{{"position", 0.5}, {"forces", {{s.moment, s.value}}}}}},
    };
}

// steelnl's sections as its member files give them (lengths in m, forces in kN, moments in kN·m),
// with a moment above the library's threshold of activity (0.05 kN·m).
struct NenSection {
    const char* name;
    CatalogueJson profile;
    double moment;
};

// The smallest UPE, L, RHS, CHS and IPE of the tables.
inline const std::vector<NenSection>& SmallestNenSections()
{
    static const std::vector<NenSection> sections = {
        {"UPE 100",
         {{"shapeCode", 37}, {"depth", 0.1}, {"webDepth", 0.083}, {"width", 0.055}, {"width2", 0.055},
          {"webThickness", 0.0045}, {"flangeThickness", 0.0075}, {"flangeThickness2", 0.0075}, {"radius", 0.01},
          {"fibreY1", 0.05}, {"fibreY2", 0.05}, {"fibreZ1", 0.0191}, {"fibreZ2", 0.0359}, {"It", 2.01e-8},
          {"Iy", 2.07e-6}, {"Iz", 3.83e-7}, {"area", 1.25e-3}},
         0.2},
        {"L 20 x 20 x 3",
         {{"shapeCode", 1}, {"depth", 0.02}, {"webDepth", 0.017}, {"width", 0.02}, {"width2", 0.02},
          {"webThickness", 0.003}, {"flangeThickness", 0.003}, {"flangeThickness2", 0.003}, {"radius", 0.0035},
          {"fibreY1", 0.014}, {"fibreY2", 0.006}, {"fibreZ1", 0.006}, {"fibreZ2", 0.014}, {"It", 3.54e-10},
          {"Iy", 3.9e-9}, {"Iz", 3.9e-9}, {"area", 1.12e-4}},
         0.055},
        {"RHS 40 x 20 x 2",
         {{"shapeCode", 31}, {"depth", 0.04}, {"webDepth", 0.036}, {"width", 0.02}, {"width2", 0.02},
          {"webThickness", 0.002}, {"flangeThickness", 0.002}, {"flangeThickness2", 0.002}, {"radius", 0.002},
          {"fibreY1", 0.02}, {"fibreY2", 0.02}, {"fibreZ1", 0.01}, {"fibreZ2", 0.01}, {"It", 3.45e-8},
          {"Iy", 4.05e-8}, {"Iz", 1.34e-8}, {"area", 2.14e-4}},
         0.2},
        {"CHS 21.3 x 2.3",
         {{"shapeCode", 36}, {"depth", 0.0213}, {"webDepth", 0.0167}, {"width", 0.0213}, {"width2", 0.0213},
          {"webThickness", 0.0023}, {"flangeThickness", 0.0023}, {"flangeThickness2", 0.0023}, {"radius", 0.0},
          {"fibreY1", 0.01065}, {"fibreY2", 0.01065}, {"fibreZ1", 0.01065}, {"fibreZ2", 0.01065}, {"It", 1.26e-8},
          {"Iy", 6.3e-9}, {"Iz", 6.3e-9}, {"area", 1.37e-4}},
         0.06},
        {"IPE 80",
         {{"shapeCode", 20}, {"depth", 0.08}, {"webDepth", 0.0692}, {"width", 0.046}, {"width2", 0.046},
          {"webThickness", 0.0038}, {"flangeThickness", 0.0052}, {"flangeThickness2", 0.0052}, {"radius", 0.005},
          {"fibreY1", 0.04}, {"fibreY2", 0.04}, {"fibreZ1", 0.023}, {"fibreZ2", 0.023}, {"It", 6.98e-9},
          {"Iy", 8.01e-7}, {"Iz", 8.49e-8}, {"area", 7.64e-4}},
         0.2},
    };
    return sections;
}

// The largest of LargestSections() that steelnl checks: its HEB, HD and welded box.
inline const std::vector<NenSection>& LargestNenSections()
{
    static const std::vector<NenSection> sections = {
        {"HE 1000 B",
         {{"shapeCode", 12}, {"depth", 1.0}, {"webDepth", 0.928}, {"width", 0.3}, {"width2", 0.3},
          {"webThickness", 0.019}, {"flangeThickness", 0.036}, {"flangeThickness2", 0.036}, {"radius", 0.03},
          {"fibreY1", 0.5}, {"fibreY2", 0.5}, {"fibreZ1", 0.15}, {"fibreZ2", 0.15}, {"It", 1.254e-5},
          {"Iy", 6.447e-3}, {"Iz", 1.628e-4}, {"area", 0.04}},
         1200.0},
        {"HD 400 x 1299",
         {{"shapeCode", 10}, {"depth", 0.6}, {"webDepth", 0.32}, {"width", 0.476}, {"width2", 0.476},
          {"webThickness", 0.1}, {"flangeThickness", 0.14}, {"flangeThickness2", 0.14}, {"radius", 0.015},
          {"fibreY1", 0.3}, {"fibreY2", 0.3}, {"fibreZ1", 0.238}, {"fibreZ2", 0.238}, {"It", 9.77429e-4},
          {"Iy", 7.54127e-3}, {"Iz", 2.54317e-3}, {"area", 0.16528}},
         2700.0},
        {"BOX 2000 x 2000 x 100",
         {{"shapeCode", 47}, {"depth", 2.0}, {"webDepth", 1.8}, {"width", 2.0}, {"width2", 2.0},
          {"webThickness", 0.1}, {"flangeThickness", 0.1}, {"flangeThickness2", 0.1}, {"radius", 0.0},
          {"fibreY1", 1.0}, {"fibreY2", 1.0}, {"fibreZ1", 1.0}, {"fibreZ2", 1.0}, {"It", 0.6859},
          {"Iy", 0.458533}, {"Iz", 0.458533}, {"area", 0.76}},
         45000.0},
    };
    return sections;
}

// A timber rectangle b x h: A = b h, Iy = b h³/12, Iz = h b³/12, its fibres h/2 and b/2 from the
// centroid.
struct TimberSection {
    const char* name;
    CatalogueJson properties;
};

// The smallest stud of the tables and a glulam beam of the largest a plant glues: 3000 x 300,
// A = 0.9 m², Iy = 0.3 x 27/12 = 0.675 m⁴, Iz = 3 x 0.027/12 = 0.00675 m⁴.
inline const std::vector<TimberSection>& TimberSections()
{
    static const std::vector<TimberSection> sections = {
        {"38 x 63",
         {{"h", 0.063}, {"b", 0.038}, {"A", 0.002394}, {"Iy", 7.918155e-07}, {"Iz", 2.88078e-07}, {"ez1", 0.0315},
          {"ez2", 0.0315}, {"ey1", 0.019}, {"ey2", 0.019}}},
        {"glulam 3000 x 300",
         {{"h", 3.0}, {"b", 0.3}, {"A", 0.9}, {"Iy", 0.675}, {"Iz", 0.00675}, {"ez1", 1.5}, {"ez2", 1.5},
          {"ey1", 0.15}, {"ey2", 0.15}}},
    };
    return sections;
}

// The power of m of a section value by its name in a member file or a steelnl profile: 2 for an
// area, 3 for a plastic modulus, 4 for a second moment or torsion constant, 1 for a length.
inline int PowerOfMetre(const std::string& name)
{
    if (name == "A" || name == "Avy" || name == "Avz" || name == "area") return 2;
    if (name == "Wply" || name == "Wplz" || name == "wplY" || name == "wplZ") return 3;
    if (name == "It" || name == "Iy" || name == "Iz") return 4;
    return 1;
}

// The section's values written in a unit perMetre times smaller than m (100: cm, cm², cm⁴);
// a profile's shape code and name stay.
inline CatalogueJson InSmallerUnit(CatalogueJson values, double perMetre)
{
    for (auto& [name, value] : values.items()) {
        if (!value.is_number_float() && !value.is_number_integer()) continue;
        if (name == "shapeCode") continue;
        int power = PowerOfMetre(name);
        double factor = 1.0;
        while (power-- > 0) factor *= perMetre;
        value = value.get<double>() * factor;
    }
    return values;
}

}  // namespace section_catalogue
