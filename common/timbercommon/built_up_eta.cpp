#include "common/timbercommon/built_up_eta.h"

#include <array>

namespace timbercommon {

namespace {

struct EtaRow {
    double longTerm;
    double shortTerm;
};

// Rows: packs glued, nailed, bolted; gussets glued, nailed, bolted.
constexpr std::array<EtaRow, 6> kEta = {{
    {1.0, 1.0},
    {4.0, 3.0},
    {3.5, 2.5},
    {3.0, 2.0},
    {6.0, 4.5},
    {6.0, 4.5},
}};

constexpr LONG kLastLongTermDuration = 2;

}  // namespace

// The published table heads its columns permanent/long-term and medium/short-term: the host's
// datum 0 to 2 are permanent and long-term loads, 3 to 5 medium-term to instantaneous.
double BuiltUpEta(BuiltUpConnection connection, BuiltUpFastener fastener, LONG loadDuration)
{
    const EtaRow& row = kEta[static_cast<size_t>(connection * 3 + fastener)];
    return loadDuration <= kLastLongTermDuration ? row.longTerm : row.shortTerm;
}

}  // namespace timbercommon
