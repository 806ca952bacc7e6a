// woodpol's results over the reference host: one calculation point whose forces, section and
// material a test sets, the unit service in system 1 and the English language library timbra.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "common/codefw/module_record.h"
#include "common/codefw/results/report_keys.h"
#include "common/codefw/testing/member_results_host.h"
#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "modules/woodpol/results/pn_results.h"
#include "modules/woodpol/results/pn_service.h"

namespace woodpol_test {

class PnResultsHost : public codefwtest::MemberResultsHost<codefw::RTF_Results> {
public:
    PnResultsHost() : MemberResultsHost("timbra", "woodpol", woodpol::kPnResults) {}

    woodpol::CODE_Result& Record() { return woodpol::PnRecordOf(tables); }
    woodpol::MembDefRecord& Def() { return codefw::RecordAs<woodpol::MembDefRecord>(*tables.Definition()); }
    // A record as a check of a point leaves it: results made, passed.
    woodpol::CODE_Result& Calculated()
    {
        Record().MessagesRecorded = 1;
        Record().Status = woodpol::kStatusPassed;
        return Record();
    }
    // A section property by woodpol's id (16..19 are host codes 18, 19, 16, 17; the others their own).
    void Section(int id, double value)
    {
        static constexpr LONG kFibreCodes[] = {18, 19, 16, 17};
        SectionProperty(id >= 16 && id <= 19 ? kFibreCodes[id - 16] : id, value);
    }
    // The host's shape index of woodpol's shape code 31 (31), 44 (43) and 45 (44).
    void Shape(LONG hostIndex) { Model().section.shapeIndex = hostIndex; }
    // Material item 1..14 by its host code (items 7 and 8 are integers).
    void Material(int item, double value)
    {
        static constexpr LONG kCodes[] = {2, 11, 4, 7, 3, 9, 1, 3, 15, 16, 5, 19, 17, 18};
        const LONG code = kCodes[item - 1];
        if (item == 7 || item == 8)
            Model().material.integers[code] = static_cast<LONG>(value);
        else
            Model().material.reals[code] = value;
    }
    // C24 (MPa): fm,k 24, ft,0,k 14, fc,0,k 21, fv,k 2.5, ft,90,k 0.5, fc,90,k 2.5, E0,mean
    // 11000, E0,05 7400, Gmean 690.
    void C24()
    {
        const std::pair<int, double> values[] = {{9, 24e6},   {10, 14e6}, {11, 21e6},  {12, 2.5e6}, {13, 0.5e6},
                                                 {14, 2.5e6}, {1, 11e9},  {2, 7.4e9}, {5, 6.9e8}};
        for (const auto& [item, value] : values) Material(item, value);
    }
    // A hand value as the unit service formats it; never empty, so that no comparison passes on
    // two empty texts.
    std::string Shown(int kind, double value)
    {
        std::string text = tables.FormatValueWithUnit(kind, value, 1.0);
        EXPECT_FALSE(text.empty()) << kind << " " << value;
        return text;
    }
    std::string Line(int code) { return woodpol::GetDeflectionLine(tables, code); }
};

}  // namespace woodpol_test
