// Framework C's presentation base: the host shows a member's results by asking a presentation
// object for table lines, report keys and the texts of its results dialog. A module derives
// from CALC_CodePresentationInterface (code_presentation.h) and overrides what it answers.
//
// The virtual operations are declared in slot order (the number after each). The bodies
// written here are the module's defaults. The others are the host's (dsnc.dll); where the
// reference host has nothing of its own to answer, they answer placeholders, so that a test
// sees whether a module answered an operation itself:
//   a text:   "[base <operation>]", with the line and column or the key after the name
//             ("[base GetProfLineComponent 14 2]", "[base RecognizedPQ Material]");
//   a number: kPresentationBaseAnswer (ints and shorts), kPresentationBaseValue (doubles).
// Every call of one presentation comes on one thread, the thread of its calculation object;
// presentations of separate objects may be read on separate threads at once (their results
// dialogs are windows of that thread). The host owns the object and deletes it through its
// virtual destructor.
#pragma once

#include <cstddef>
#include <memory>

#include "hostapi/fwc/calc_battens.h"
#include "hostapi/fwc/calc_records.h"
#include "hostapi/fwc/fwc_export.h"
#include "hostapi/fwc/unit_to_user.h"
#include "platform/com/types.h"
#include "platform/text/cstring.h"

class CArchive;
class CWnd;
class CALC_DetDesData;
struct IQDsnMembRes;
struct MEMB_Definition;

inline constexpr int kPresentationBaseAnswer = -99;
inline constexpr double kPresentationBaseValue = -99.0;

class DSNC_API CALC_ResultsPresentationInterface : public UNIT_ToUser {
public:
    // The kind is the host's (-1 for the code-results and detailed-design classes).
    explicit CALC_ResultsPresentationInterface(SHORT presentationKind) : PresentationKind(presentationKind) {}
    // Copies duplicate the owned battens, profile and serviceability objects: a copy outlives
    // the object it copies.
    CALC_ResultsPresentationInterface(const CALC_ResultsPresentationInterface& other)
        : UNIT_ToUser(other),
          DisplayFlag(other.DisplayFlag),
          LimitStateUltimate(other.LimitStateUltimate),
          ResultsDialog(other.ResultsDialog),
          Battens(other.Battens ? other.Battens->Clone() : nullptr),
          PresentationKind(other.PresentationKind),
          HostIntA(other.HostIntA),
          HostIntB(other.HostIntB),
          ProfData(CopyOwned(other.ProfData)),
          Servicibility(CopyOwned(other.Servicibility))
    {
    }
    CALC_ResultsPresentationInterface& operator=(const CALC_ResultsPresentationInterface& other)
    {
        if (this == &other) return *this;
        CALC_ResultsPresentationInterface copy(other);
        UNIT_ToUser::operator=(other);
        DisplayFlag = copy.DisplayFlag;
        LimitStateUltimate = copy.LimitStateUltimate;
        ResultsDialog = copy.ResultsDialog;
        Battens = std::move(copy.Battens);
        PresentationKind = copy.PresentationKind;
        HostIntA = copy.HostIntA;
        HostIntB = copy.HostIntB;
        ProfData = std::move(copy.ProfData);
        Servicibility = std::move(copy.Servicibility);
        return *this;
    }

    // The reference host stores nothing of a presentation object: its results are stored by
    // the records it was built from.
    void Serialize(CArchive& archive) override;  // 0 host
    ~CALC_ResultsPresentationInterface() override = default;  // 1

    virtual int Merge(CALC_ResultsPresentationInterface* /*other*/) { return 0; }  // 2
    virtual int IsCOM() { return 0; }                                                // 3
    virtual CString ComClientID() { return CString(); }                             // 4
    virtual int IsLimitStateServiceCOM() { return 0; }                               // 5
    // A results window of the module's own; none: the host shows its own dialog.
    virtual CWnd* CreateClientResWnd(SHORT /*windowType*/, CWnd* /*parent*/) { return nullptr; }  // 6
    virtual CString RtfFileName() { return CString(); }                              // 7
    // Whether this object presents the host's framework-A/B results object (borrowed).
    virtual int operator==(IQDsnMembRes* /*results*/) { return 0; }                // 8
    virtual void DeActive();                                                         // 9 host: nothing
    virtual int AreBattensActive() { return 0; }                                     // 10
    virtual int GetBattensType(SHORT /*direction*/, SHORT* type)                     // 11
    {
        if (type) *type = 0;
        return 0;
    }
    // A new battens object of the module, owned by the caller; null: none.
    virtual CALC_BattensObject* CreateBattensObject() { return nullptr; }           // 12
    virtual double GetValue(SHORT kind);                                             // 13 host
    virtual int IsDeflDepOK(SHORT direction);                                        // 14 host
    virtual int IsDeflDepl(SHORT direction);                                         // 15 host
    virtual double DeflDepl(SHORT direction);                                        // 16 host
    // Copies the member's records into the arguments; 0: this object has none.
    virtual int GetData(MEMB_Definition& /*definition*/, CALC_Param& /*param*/) { return 0; }  // 17
    // Borrowed pointers to the object's own records; null: none.
    virtual CALC_ResultsState* GetResultsState() { return nullptr; }                 // 18
    virtual void* GetRes() { return nullptr; }                                       // 19
    virtual void* GetState() { return nullptr; }                                     // 20
    // Report templates: how often a block repeats, whether a "Name=Value" condition holds,
    // the marks of a text replaced, and the text of a value key (written into text).
    virtual int BlockCount(CString block);                                           // 21 host
    virtual int IsStatement(CString statement);                                      // 22 host
    virtual int ReplaceMark(CString& text);                                          // 23 host: text kept
    virtual int RecognizedPQ(CString key, CString& text, CString& other);            // 24 host: other kept
    // Section-property lines of the results table; columns from 1.
    virtual SHORT GetMaxProfLineNo();                                                // 25 host
    virtual int IsProfLineActive(SHORT line);                                        // 26 host
    virtual SHORT GetProfLineType(SHORT line);                                       // 27 host
    virtual CString GetProfLineComponent(SHORT line, SHORT column);                  // 28 host
    // Material lines.
    virtual SHORT GetMaxMaterLineNo() { return 0; }                                  // 29
    virtual int IsMaterLineActive(SHORT /*line*/) { return 0; }                      // 30
    virtual SHORT GetMaterLineType(SHORT /*line*/) { return 0; }                     // 31
    virtual CString GetMaterLineComponent(SHORT /*line*/, SHORT /*column*/) { return CString(); }  // 32
    // Serviceability lines.
    virtual SHORT GetMaxServiceLineNo();                                             // 33 host
    virtual int IsServiceLineActive(SHORT line);                                     // 34 host
    virtual SHORT GetServiceLineType(SHORT line);                                    // 35 host
    virtual CString GetServiceLineComponent(SHORT line, SHORT column);               // 36 host
    // The code's own lines: the number of the last line, whether a line is shown, its type
    // and the text of a column.
    virtual SHORT GetMaxLineNo() { return 0; }                                       // 37
    virtual int IsLineActive(SHORT /*line*/) { return 0; }                           // 38
    virtual SHORT GetLineType(SHORT /*line*/) { return 0; }                          // 39
    virtual CString GetLineComponent(SHORT /*line*/, SHORT /*column*/) { return CString(); }  // 40
    virtual IQDsnMembRes* GetResultsInterfaceCOM() { return nullptr; }               // 41
    virtual SHORT Code();                                                            // 42 host
    // The kind of verification asked (bits of CALC_ResultsState::VerifKind): 1 or 0.
    virtual int IsManualVerif() { return 0; }                                        // 43
    virtual int IsMembersVerif();                                                    // 44 host
    virtual int IsGroupsVerif();                                                     // 45 host
    virtual int IsDimensioning();                                                    // 46 host
    virtual int IsOptimization();                                                    // 47 host
    virtual int IsDetailedDesign() { return 0; }                                     // 48
    virtual void SetCurrentDetDes(SHORT /*current*/) {}                              // 49
    virtual void SetDetDesData(const CALC_DetDesData& /*data*/) {}                   // 50
    // The state flags of the calculation.
    virtual LONG Warnings() { return 0; }                                            // 51
    virtual SHORT ProfileCODE();                                                     // 52 host
    virtual CString ProfileName();                                                   // 53 host
    virtual CString MaterialName();                                                  // 54 host
    virtual CString Group();                                                         // 55 host
    virtual CString Member();                                                        // 56 host
    virtual CString LoadCase() { return CString(); }                                 // 57
    virtual CString Point();                                                         // 58 host
    virtual CString Coordinate();                                                    // 59 host
    // Whether the member passes: as a text written into the argument, and as a number.
    virtual void ElemYESorNO(CString& text);                                         // 60 host
    virtual SHORT ElemYESorNO();                                                     // 61 host
    virtual CString SlendY();                                                        // 62 host
    virtual CString SlendZ();                                                        // 63 host
    virtual CString Ratio();                                                         // 64 host

    // Fields of the host's results dialog. Each answers 1 when it wrote its text or number
    // into the argument; the defaults answer 0 and leave the argument untouched.
    virtual int Object_N(CString& /*text*/) { return 0; }                  // 65
    virtual int Object_MX(CString& /*text*/) { return 0; }                 // 66
    virtual int Object_MY(CString& /*text*/) { return 0; }                 // 67
    virtual int Object_MZ(CString& /*text*/) { return 0; }                 // 68
    virtual int Object_QY(CString& /*text*/) { return 0; }                 // 69
    virtual int Object_QZ(CString& /*text*/) { return 0; }                 // 70
    virtual int Object_NT_or_NC(CString& /*text*/) { return 0; }           // 71
    virtual int Object_MP_or_ME_Y(CString& /*text*/) { return 0; }         // 72
    virtual int Object_MP_or_ME_Z(CString& /*text*/) { return 0; }         // 73
    virtual int Object_VP_Y(CString& /*text*/) { return 0; }               // 74
    virtual int Object_VP_Z(CString& /*text*/) { return 0; }               // 75
    virtual int Object_CLASS_OF_SECT(CString& /*text*/) { return 0; }      // 76
    virtual int Object_BUCKCOEF_Y(SHORT& /*type*/) { return 0; }           // 77
    virtual int Object_BUCKCOEF_Z(SHORT& /*type*/) { return 0; }           // 78
    virtual int Object_BUCKCOEF_V(SHORT& /*type*/) { return 0; }           // 79
    virtual int Object_LOADTYPE_Y(SHORT& /*type*/) { return 0; }           // 80
    virtual int Object_LOADTYPE_Z(SHORT& /*type*/) { return 0; }           // 81
    virtual int Object_LY(CString& /*text*/) { return 0; }                 // 82
    virtual int Object_LZ(CString& /*text*/) { return 0; }                 // 83
    virtual int Object_LF_Y(CString& /*text*/) { return 0; }               // 84
    virtual int Object_LF_Z(CString& /*text*/) { return 0; }               // 85
    virtual int Object_LA_Y(CString& /*text*/) { return 0; }               // 86
    virtual int Object_LA_Z(CString& /*text*/) { return 0; }               // 87
    virtual int Object_LAB_Y(CString& /*text*/) { return 0; }              // 88
    virtual int Object_LAB_Z(CString& /*text*/) { return 0; }              // 89
    virtual int Object_LATERBUCK(SHORT& /*type*/) { return 0; }            // 90
    virtual int Object_LOADLEVEL(SHORT& /*type*/) { return 0; }            // 91
    virtual int Object_TypeCB(SHORT& /*type*/) { return 0; }               // 92
    virtual int Object_LOADLEVEL_VAL(CString& /*text*/) { return 0; }      // 93
    virtual int Object_LD(CString& /*text*/) { return 0; }                 // 94
    virtual int Object_KD(CString& /*text*/) { return 0; }                 // 95
    virtual int Object_MCR(CString& /*text*/) { return 0; }                // 96
    virtual int Object_VERIFLINE1(CString& /*text*/) { return 0; }         // 97
    virtual int Object_VERIFLINE2(CString& /*text*/) { return 0; }         // 98
    virtual int Object_VERIFLINE3(CString& /*text*/) { return 0; }         // 99
    virtual int Object_VERIFLINE4(CString& /*text*/) { return 0; }         // 100
    virtual int Object_VERIFLINE5(CString& /*text*/) { return 0; }         // 101
    // The module's own fields of the results dialog, through ShowObject.
    virtual void Objects_Code() {}                                          // 102
    virtual int Object_CnctnSchemeXY(SHORT& /*scheme*/) { return 0; }      // 103
    virtual int Object_CnctnSchemeXZ(SHORT& /*scheme*/) { return 0; }      // 104
    virtual void Objects_Battens() {}                                       // 105
    // The profile shown (borrowed): the object's own profile data, null when it has none.
    virtual PROF_ProfData* GetProfData();                                   // 106 host
    virtual void RefreshUnits() {}                                          // 107

    int IsLimitStateUltimate() const { return LimitStateUltimate; }
    int IsLimitStateService() const { return Servicibility ? 1 : 0; }
    // Takes the serviceability results (null: none) and frees the ones held.
    void SetLimitStateService(std::unique_ptr<CALC_Servicibility> service) { Servicibility = std::move(service); }
    // 1 when the object holds a battens object that is more than an object.
    int IsBattensService() const { return Battens && Battens->IsObjectOnly() == 0 ? 1 : 0; }
    // Unless battens are already designed: replaces the battens object by a plain one (flag
    // set) or by the module's (CreateBattensObject). Answers the battens object (borrowed).
    CALC_BattensObject* SetBattensService(int flag)
    {
        if (IsBattensService() == 1) return Battens.get();
        Battens = flag ? std::make_unique<CALC_BattensObject>() : std::unique_ptr<CALC_BattensObject>(CreateBattensObject());
        return Battens.get();
    }
    CALC_BattensObject* GetBattensObject() const { return Battens.get(); }
    // Drops designed battens, keeping their maxima in a plain object when either is not 0.
    void ClearBattensService()
    {
        if (IsBattensService() != 1) return;
        const double qyMax = Battens->GetQYmax();
        const double qzMax = Battens->GetQZmax();
        Battens.reset();
        if (qyMax != 0.0 || qzMax != 0.0) {
            Battens = std::make_unique<CALC_BattensObject>();
            Battens->SetData(qyMax, qzMax);
        }
    }
    // Takes the profile data (null: none) and frees the one held.
    void SetProfData(std::unique_ptr<PROF_ProfData> profile) { ProfData = std::move(profile); }
    // The host's results dialog (borrowed; it must outlive every ShowObject).
    void SetResultsDialog(CWnd* dialog) { ResultsDialog = dialog; }
    // Sets the text of the dialog's control with that number; without a dialog or such a
    // control, nothing changes.
    void ShowObject(int control, const CString& text) const;
    // A control number and the text it is to show (borrowed for the call).
    struct ControlText {
        int control;
        const CString* text;
    };
    // ShowObject of each entry in order, each control found by its number in the dialog's
    // index of its children.
    void ShowObjects(const ControlText* texts, std::size_t count) const;
    // Writes the comment on the force activity into text and answers nonzero when there is one.
    // The reference host keeps none: an empty text, 0.
    int ForcesActivityComment(CString& text);  // host

    SHORT DisplayFlag = 0;
    int LimitStateUltimate = 0;
    CWnd* ResultsDialog = nullptr;
    std::unique_ptr<CALC_BattensObject> Battens;
    SHORT PresentationKind;
    int HostIntA = 0;
    int HostIntB = 0;
    std::unique_ptr<PROF_ProfData> ProfData;
    std::unique_ptr<CALC_Servicibility> Servicibility;

private:
    template <class T>
    static std::unique_ptr<T> CopyOwned(const std::unique_ptr<T>& source)
    {
        return source ? std::make_unique<T>(*source) : nullptr;
    }
};
