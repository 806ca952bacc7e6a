// The lacing (battens) object of a presentation object: the host's framework answers its
// defaults; a module that designs battens derives from it. Owned by the presentation object
// that holds it, which copies it through Clone.
#pragma once

#include <memory>

#include "platform/text/cstring.h"

class CALC_BattensObject {
public:
    CALC_BattensObject() = default;
    CALC_BattensObject(const CALC_BattensObject&) = default;
    CALC_BattensObject& operator=(const CALC_BattensObject&) = default;
    virtual ~CALC_BattensObject() = default;

    virtual int IsObjectOnly() { return 1; }    // 0
    virtual void* GetBttnXY() { return nullptr; }  // 1
    virtual void* GetBttnXZ() { return nullptr; }  // 2
    virtual void* GetLatcXY() { return nullptr; }  // 3
    virtual void* GetLatcXZ() { return nullptr; }  // 4
    virtual void SetBttnXY(void*) {}            // 5
    virtual void SetBttnXZ(void*) {}            // 6
    virtual void SetLatcXY(void*) {}            // 7
    virtual void SetLatcXZ(void*) {}            // 8
    virtual void* GetRes() { return nullptr; }  // 9
    virtual void SetRes(void*) {}               // 10
    virtual int GetMes(CString& text)           // 11
    {
        text.Empty();
        return 0;
    }
    virtual int GetErr(CString& text)  // 12
    {
        text.Empty();
        return 0;
    }
    virtual int GetResOfCalc() { return 1; }  // 13
    virtual void SetData(double qyMax, double qzMax)  // 14
    {
        QYmax = qyMax;
        QZmax = qzMax;
    }
    // An independent copy of the whole object: a derived class answers a copy of itself.
    virtual std::unique_ptr<CALC_BattensObject> Clone() const  // 15
    {
        return std::make_unique<CALC_BattensObject>(*this);
    }

    double GetQYmax() const { return QYmax; }
    double GetQZmax() const { return QZmax; }

    double QYmax = 0.0;
    double QZmax = 0.0;
};
