// The module's fields of the host's results dialog, filled through ShowObject: with a dialog that
// has them, with one that lacks some, and without a dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/steelnl/tests/nen_presentation_fixture.h"
#include "platform/resources/resources.h"
#include "platform/ui/afxwin.h"

namespace {

using steelnl_testing::PresentationFixture;
using steelnl_testing::Store;
using steelnl_testing::StoreCheck;
using steelnl_testing::StoreMessage;

constexpr int kControls[] = {1996, 2001, 2002, 2003, 2004, 2007, 2009, 1997, 2000, 2019, 2021, 2017, 2020, 2012,
                             2015, 2011, 2014, 2013, 2016, 2005, 1372, 1371, 2006, 1373, 2031, 2008, 1374, 2336,
                             1919, 1920, 1921, 1922, 1923, 1924, 1925, 1926, 1928, 1929, 1930, 1931, 1932, 1933};
constexpr const char* kOld = "old";

platform::resources::DialogControl Static(int id)
{
    platform::resources::DialogControl control;
    control.className = "STATIC";
    control.id = id;
    control.text = kOld;
    control.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
    control.cx = 80;
    control.cy = 10;
    return control;
}

class DialogFields : public PresentationFixture {
protected:
    void SetUp() override
    {
        data.MomMyud = 130.9107;
        data.MomMzud = 18.91907;
        data.MomMvyud = -1.0;  // not found: cleared
        data.MomMvzud = 12.0;
        data.ForNcud = 1100.0;
        data.LatBuckLengthL1 = 6.0;
        data.LatBuckMke = 103.4691;
        data.LatBuckCase = 1;  // checked by the critical moment, its interval kept
        data.LtbInterval = 1;
        data.LatBuckC1 = 1.13;
        data.LatBuckOmegaBuc = 0.579145;
        data.BuckNy = 32.07183;
        StoreMessage(data, 41.0);
        Store(data, {0, 26771, 22241, 22492, 0.0, 3, 0.118621, 0.620683, 0.278928, 1.018231});
        StoreCheck(data, 0.395402);
    }

    void Open(const std::vector<int>& controls)
    {
        template_.id = 500;
        template_.caption = "Results";
        template_.style = WS_POPUP | WS_CAPTION;
        template_.cx = 300;
        template_.cy = 200;
        for (int id : controls) template_.controls.push_back(Static(id));
        ASSERT_TRUE(dialog_.CreateIndirect(&template_));
    }
    void TearDown() override
    {
        if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
    }

    std::string Text(int control) const
    {
        CString text;
        dialog_.GetDlgItemText(control, text);
        return text.GetString();
    }

    platform::resources::DialogTemplate template_;
    CDialog dialog_;
};

struct ControlCase {
    int control;
    const char* text;
};

// Each control's text worked from the record: host labels, values in kN, kNm, m.
const ControlCase kFilled[] = {
    {1996, "Nc;u;d=1100 kN"},
    {2001, "My;u;d=130.9 kNm"},
    {2002, "Mz;u;d=18.92 kNm"},
    {2003, ""},
    {2004, "MV;z;u;d=12.00 kNm"},
    {2011, "ny=32.1"},
    {2014, ""},  // no buckling line about z
    {2005, "L1=6.000 m"},
    {1371, "C1=1.13"},
    {1374, "ωkip=0.579"},
    {2336, "0.12+0.62+0.28=1.02 Nc;s;d / Nc;u;d + ny / (ny - 1) (My;equ;s;d / (ωkip My;u;d) + Nc;s;d e0;y / My;u;d) + nz / (nz - 1) χy Mz;equ;s;d / Mz;u;d"},
    {1919, "0.40=0.40 Nt;s;d / Nt;u;d"},
    {1920, ""},
    {1933, ""},
};

TEST_F(DialogFields, FillsEveryControlOfTheDialog)
{
    std::vector<int> all(std::begin(kControls), std::end(kControls));
    Open(all);
    NEN_DetailedResults results = Make();
    results.SetResultsDialog(&dialog_);
    results.Objects_Code();
    for (const ControlCase& c : kFilled) EXPECT_EQ(Text(c.control), c.text) << c.control;
    for (int id : kControls) EXPECT_NE(Text(id), kOld) << id;
}

TEST_F(DialogFields, AControlTheDialogLacksIsSkipped)
{
    Open({2001, 1374});
    NEN_DetailedResults results = Make();
    results.SetResultsDialog(&dialog_);
    results.Objects_Code();
    EXPECT_EQ(Text(2001), "My;u;d=130.9 kNm");
    EXPECT_EQ(Text(1374), "ωkip=0.579");
    CString caption;
    dialog_.GetWindowText(caption);
    EXPECT_STREQ(caption, "Results");
}

TEST_F(DialogFields, WithoutADialogNothingChanges)
{
    std::vector<int> all(std::begin(kControls), std::end(kControls));
    Open(all);
    NEN_DetailedResults results = Make();
    results.Objects_Code();  // the host has set no dialog
    results.ShowObject(2001, "text");
    for (int id : kControls) EXPECT_EQ(Text(id), kOld) << id;
}

// Called again with other results, every field is written again: an empty text clears it.
TEST_F(DialogFields, AFieldWhoseConditionFailsIsCleared)
{
    std::vector<int> all(std::begin(kControls), std::end(kControls));
    Open(all);
    NEN_DetailedResults first = Make();
    first.SetResultsDialog(&dialog_);
    first.Objects_Code();
    data.LtbInterval = 0;  // lateral buckling not checked
    data.LineCount = 0;
    NEN_DetailedResults second = Make();
    second.SetResultsDialog(&dialog_);
    second.Objects_Code();
    EXPECT_EQ(Text(2005), "");
    EXPECT_EQ(Text(1374), "");
    EXPECT_EQ(Text(2336), "");
    EXPECT_EQ(Text(2001), "My;u;d=130.9 kNm");
}

}  // namespace
