// The governing deflections and displacements of a timber member check with the texts of the
// load cases that give them: the last part of the results record, and on its own the values
// of one load case (then the four values without the initial deflection stay 0). Lengths in m.
#pragma once

#include <string>

namespace timberfw {

struct EC5_Messages {
    double DeflFinY = 0.0;       // final deflection in y, with the initial deflection
    double DeflFinYLoad = 0.0;   // final deflection in y, without it
    double DeflInstY = 0.0;      // instantaneous deflection in y, with the initial deflection
    double DeflInstYLoad = 0.0;  // instantaneous deflection in y, without it
    double DispX = 0.0;          // displacement in X
    double DeflFinZ = 0.0;
    double DeflFinZLoad = 0.0;
    double DeflInstZ = 0.0;
    double DeflInstZLoad = 0.0;
    double DispY = 0.0;
    std::string CaseTextFinY;   // load case or combination of DeflFinY
    std::string CaseTextInstY;  // of DeflInstY
    std::string CaseTextDispX;  // load case of DispX
    std::string CaseTextFinZ;
    std::string CaseTextInstZ;
    std::string CaseTextDispY;

    // Every value 0.0, every text empty.
    void Clear() { *this = EC5_Messages{}; }
};

}  // namespace timberfw
