// The host's buckling-data object of the adjoining-members tool: six items and the settings of
// one axis. It stores what it is given and answers what it is asked.
//
// Item codes are 1..6. The list of item c is read with code c + 6 (its element count, which
// also rewinds the item's read position) and then code c (the next element; past the end
// E_FAIL). PutListValue adds one element; PutList replaces the list by channel 1 of the
// stream. Clear restores the defaults below. Other codes answer E_INVALIDARG, null out pointers
// E_POINTER. Interface arguments are not written into the call log. The three axis options
// (slots 31 to 36) are settings like the others.
//
// The tool run (slot 37) runs the script the host set, as its adjoining-members tool would: the
// script gets the module's service, which it may call back, and this object; its result is the
// slot's. Without a script the slot answers E_NOTIMPL, with a null service E_POINTER.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "host/objects/call_log.h"
#include "hostapi/host_buckling_data.h"
#include "platform/com/comobject.h"

namespace host {

class BucklingData : public platform::ComClass<HostBucklingData> {
public:
    using Interface = HostBucklingData;
    enum Slot : int {
        SlotClear = 7,
        SlotGetListValue,
        SlotPutListValue,
        SlotPutList,
        SlotGetItemValue2,
        SlotPutItemValue2,
        SlotGetItemValue1,
        SlotPutItemValue1,
        SlotGetItemKindA,
        SlotPutItemKindA,
        SlotGetItemKindB,
        SlotPutItemKindB,
        SlotGetMode1,
        SlotPutMode1,
        SlotGetFactor1,
        SlotPutFactor1,
        SlotGetFactor3,
        SlotPutFactor3,
        SlotGetMode2,
        SlotPutMode2,
        SlotGetFactor2,
        SlotPutFactor2,
        SlotGetFactor4,
        SlotPutFactor4,
        SlotGetAxisOption1,
        SlotPutAxisOption1,
        SlotGetAxisOption2,
        SlotPutAxisOption2,
        SlotGetAxisOption3,
        SlotPutAxisOption3,
        SlotRunTool,
    };

    static constexpr int kItemCount = 6;

    struct Item {
        LONG kindA = 1;
        LONG kindB = 2;
        std::vector<LONG> list;
        double value1 = 0.0;
        double value2 = 0.0;
        std::size_t nextElement = 0;  // read position of list
    };
    struct Settings {
        LONG mode1 = 2;
        LONG mode2 = 2;
        double factor1 = 1.0;
        double factor2 = 1.0;
        double factor3 = 0.5;
        double factor4 = 0.5;
        LONG option = 1;
        std::array<LONG, 3> axisOptions{1, 1, 1};  // slots 31 to 36
    };

    // The adjoining-members tool: what it does with the service and the data while it runs.
    using Tool = std::function<HRESULT(IQDsnAdjoinService* service, BucklingData& data)>;

    CallLog& Log() { return log_; }
    // The host's tool; not a call of the module, so not logged. An empty tool takes it back.
    void SetTool(Tool tool) { tool_ = std::move(tool); }

    // The host's data, as the tool would leave it; not calls of the module, so not logged.
    // ItemAt(c) for c = 1..6; other codes throw std::out_of_range.
    Item& ItemAt(LONG code) { return items_.at(static_cast<std::size_t>(code - 1)); }
    Settings& AxisSettings() { return settings_; }

    HRESULT Clear() override;
    HRESULT GetListValue(LONG code, LONG* value) override;
    HRESULT PutListValue(LONG code, LONG value) override;
    HRESULT PutList(LONG code, HostDataStream* values) override;
    HRESULT GetItemValue2(LONG code, double* value) override;
    HRESULT PutItemValue2(LONG code, double value) override;
    HRESULT GetItemValue1(LONG code, double* value) override;
    HRESULT PutItemValue1(LONG code, double value) override;
    HRESULT GetItemKindA(LONG code, LONG* kind) override;
    HRESULT PutItemKindA(LONG code, LONG kind) override;
    HRESULT GetItemKindB(LONG code, LONG* kind) override;
    HRESULT PutItemKindB(LONG code, LONG kind) override;
    HRESULT GetMode1(LONG* mode) override;
    HRESULT PutMode1(LONG mode) override;
    HRESULT GetFactor1(double* factor) override;
    HRESULT PutFactor1(double factor) override;
    HRESULT GetFactor3(double* factor, LONG* option) override;
    HRESULT PutFactor3(double factor, LONG option) override;
    HRESULT GetMode2(LONG* mode) override;
    HRESULT PutMode2(LONG mode) override;
    HRESULT GetFactor2(double* factor) override;
    HRESULT PutFactor2(double factor) override;
    HRESULT GetFactor4(double* factor, LONG* option) override;
    HRESULT PutFactor4(double factor, LONG option) override;
    HRESULT GetAxisOption1(LONG* option) override;
    HRESULT PutAxisOption1(LONG option) override;
    HRESULT GetAxisOption2(LONG* option) override;
    HRESULT PutAxisOption2(LONG option) override;
    HRESULT GetAxisOption3(LONG* option) override;
    HRESULT PutAxisOption3(LONG option) override;
    HRESULT RunTool(IQDsnAdjoinService* service) override;

private:
    // The item of code 1..6, or null.
    Item* Find(LONG code);
    // Answers a field of item code through out; the field is chosen by get.
    template <class T, class Get>
    HRESULT GetOfItem(int slot, LONG code, T* out, const Get& get);
    // Stores value into the field of item code chosen by put.
    template <class T, class Put>
    HRESULT PutOfItem(int slot, LONG code, T value, const Put& put);
    template <class T>
    HRESULT GetSetting(int slot, const T& field, T* out);
    template <class T>
    HRESULT PutSetting(int slot, T& field, T value);
    HRESULT GetFactorAndOption(int slot, double factor, double* factorOut, LONG* optionOut);
    HRESULT PutFactorAndOption(int slot, double& factor, double value, LONG option);

    std::array<Item, kItemCount> items_{};
    Settings settings_;
    Tool tool_;
    CallLog log_;
};

}  // namespace host
