// The host data access of one calculation: INT_Data plus the host's calculation parameters
// (case values) and the calculation configuration, which the host writes into a data stream of
// this object's own. Case queries give 0 and configuration items the start values of the module's
// configuration, without a call, while no parameters object is bound.
#pragma once

#include "common/codefw/calc_config_table.h"
#include "common/codefw/int_data.h"
#include "hostapi/host_calc_params.h"
#include "hostapi/host_data_stream.h"

namespace codefw {

class INT_ForCalculate : public INT_Data {
public:
    // Creates the own stream (null when the host cannot make one). The configuration table
    // outlives this object.
    INT_ForCalculate(const HostValueTables& tables, CreateDefinitionRecordFn createRecord,
                     const CalcConfigTable& config = kNoCalcConfig);

    // Keeps the new object with a reference of its own and lets go of the one held before.
    void SetCaseData(HostCalcParams* params) { params_ = platform::ComPtr<HostCalcParams>(params); }
    HostCalcParams* GetCaseData() const { return params_.Get(); }  // borrowed
    HostDataStream* GetOwnStream() const { return stream_.Get(); }  // borrowed

    // Case reals 1 and 2 and case integers 1 and 2 of the host.
    double GetCaseReal1();
    double GetCaseReal2();
    int GetCaseInt1();
    int GetCaseInt2();
    // Case real `number` of the host (3 and 4: a host's factors from the adjoining members).
    double GetCaseRealNumber(LONG number) { return GetCaseReal(number, kErrIdCaseRealBase + number); }
    // Case integer `number` of the host (3: nonzero in a fire design situation).
    int GetCaseIntNumber(LONG number) { return GetCaseInt(number, kErrIdCaseIntBase + number); }
    // 1 when the current case is of kind 1 (a simple load case), else 0.
    int IsCaseKind1();

    // Long (double) index of the module's own configuration data, which the host writes into the
    // own stream at each call. An index the host holds no value for has the start value of the
    // module's configuration (OwnLongStart); no own stream or a failed call sets the error flag
    // and gives 0.
    int GetConfigInt(int index);
    double GetConfigReal(int index);
    int GetConfigInt0() { return GetConfigInt(0); }
    int GetConfigInt1() { return GetConfigInt(1); }

private:
    static constexpr int kErrIdCaseRealBase = 10;
    static constexpr int kErrIdCaseIntBase = 20;

    double GetCaseReal(LONG number, int errorId);
    int GetCaseInt(LONG number, int errorId);
    template <class T, class Start>
    T ConfigItem(LONG channel, int index, Start start, int errorId);

    const CalcConfigTable* config_;
    platform::ComPtr<HostDataStream> stream_;
    platform::ComPtr<HostCalcParams> params_;  // released before the stream
};

}  // namespace codefw
