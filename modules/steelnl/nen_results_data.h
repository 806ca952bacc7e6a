// The results record that the calculation object keeps and the presentation objects copy: the
// NEN record, archived through either base. Starts reset.
#pragma once

#include "hostapi/fwc/calc_serializable.h"
#include "modules/steelnl/nen_data.h"

class NEN_ResultsData : public NEN_Data, public CALC_Serializable {
public:
    NEN_ResultsData() { Reset(); }
    NEN_ResultsData(const NEN_ResultsData&) = default;
    NEN_ResultsData& operator=(const NEN_ResultsData&) = default;
    ~NEN_ResultsData() override = default;

    void Serialize(CArchive& archive) override { NEN_Data::Serialize(archive); }
};
