// One steelnl member as the host checks it through the calculation object, with the host's
// results dialog and report template of its own: an IPE 300 beam-column of S235, 6 m, 150 kN
// compression with a parabolic moment of 45 kN·m at mid-span, so that flexural buckling with
// bending, lateral-torsional buckling and the point checks all run. Members on separate threads
// share nothing but the module's code and the host's libraries.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/memberrun/check_run.h"
#include "host/memberrun/fwc_results_dialog.h"
#include "host/memberrun/report_template.h"
#include "host/memberrun/text_content.h"
#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/tests/member_records.h"

namespace steelnl_bench {

class SteelnlBenchMember {
public:
    // Throws std::runtime_error naming the host's file that is missing.
    SteelnlBenchMember();
    SteelnlBenchMember(const SteelnlBenchMember&) = delete;
    SteelnlBenchMember& operator=(const SteelnlBenchMember&) = delete;

    static std::unique_ptr<SteelnlBenchMember> Make() { return std::make_unique<SteelnlBenchMember>(); }

    // The whole member is one check of the host: CalculMember over its four calculation points
    // (both ends, the calculation point, mid-span); index is not used.
    std::size_t PointCount() const { return 1; }
    const char* CheckPoint(std::size_t index, double& ratio);

    // A presentation of the last check (CreateDetailedResults), read as codecheck --items
    // --report reads it: every line of its results table with whether it is shown, its type and
    // five columns, its section-property and material lines, the host's results dialog filled by
    // it and every field of steelnl.rtf. A shown line that says nothing, a key the presentation
    // answered without a text, or any stand-in text is put in the tally. The lists are refilled
    // for each presentation, as the host refills its own.
    const char* ReadFullResults(codecheck::TextTally& tally);

private:
    MemberRecords records_;
    NEN_Calc calc_;
    codecheck::FwcResultsDialog dialog_;
    codecheck::ReportTemplate report_;
    codecheck::PointResult point_;
};

}  // namespace steelnl_bench
