// The buckling curve of the member's section (1 to 4 = a to d) about y and z.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

TEST(SelectBucklingCurve, TableOfShapesFabricationProportionAndFlangeThickness)
{
    // Rows come in pairs around a switch. At h/b 2 a rolled flange of 40 keeps curves 1 and 2,
    // while 50 gives 2 and 3; between 80 and 90 both axes drop to 4. The row at h/b 1.2 exactly
    // expects the same curves as h/b 1, so the limit itself belongs to the stockier group. A box
    // needs both fabrication 1 and shape flag 1 for curve 1; changing either gives 2.
    const struct {
        const char* what;
        int16_t type, fabrication, shapeFlag;
        float H, B, tf;
        int16_t y, z;
    } cases[] = {
        {"HEB 300: h/b 1.0, tf 17", 4, 1, 0, 300.0f, 300.0f, 17.0f, 2, 3},
        {"IPE 200: h/b 2, tf 10", 2, 1, 0, 200.0f, 100.0f, 10.0f, 1, 2},
        {"rolled h/b 2, tf 40", 2, 1, 0, 200.0f, 100.0f, 40.0f, 1, 2},
        {"rolled h/b 2, tf 50", 2, 1, 0, 200.0f, 100.0f, 50.0f, 2, 3},
        {"rolled h/b 2, tf 80", 2, 1, 0, 200.0f, 100.0f, 80.0f, 2, 3},
        {"rolled h/b 2, tf 90", 2, 1, 0, 200.0f, 100.0f, 90.0f, 4, 4},
        {"rolled h/b 1.2 exactly, tf 30", 3, 1, 0, 240.0f, 200.0f, 30.0f, 2, 3},
        {"rolled h/b 1, tf 80", 5, 1, 0, 300.0f, 300.0f, 80.0f, 2, 3},
        {"rolled h/b 1, tf 90", 5, 1, 0, 300.0f, 300.0f, 90.0f, 4, 4},
        {"welded tf 40", 2, 2, 0, 200.0f, 100.0f, 40.0f, 2, 3},
        {"welded tf 50", 2, 2, 0, 200.0f, 100.0f, 50.0f, 3, 4},
        {"castellated, no plain web", 22, 1, 0, 200.0f, 100.0f, 10.0f, 3, 3},
        {"box, welded", 11, 2, 1, 200.0f, 100.0f, 10.0f, 2, 2},
        {"box, hot finished", 11, 1, 1, 200.0f, 100.0f, 10.0f, 1, 1},
        {"box, cold formed", 11, 1, 0, 200.0f, 100.0f, 10.0f, 2, 2},
        {"tube, hot finished", 12, 1, 1, 200.0f, 200.0f, 10.0f, 1, 1},
        {"angle", 6, 1, 0, 100.0f, 100.0f, 10.0f, 3, 3},
        {"channel", 8, 1, 0, 200.0f, 75.0f, 10.0f, 3, 3},
        {"tee", 10, 1, 0, 100.0f, 100.0f, 10.0f, 3, 3},
        {"flat bar", 15, 1, 0, 100.0f, 10.0f, 10.0f, 3, 3},
        {"round bar", 16, 1, 0, 50.0f, 50.0f, 10.0f, 3, 3},
        {"plate-by-plate THQ", 20, 2, 0, 200.0f, 100.0f, 10.0f, 4, 4},
        {"not supported", 0, 1, 0, 200.0f, 100.0f, 10.0f, 4, 4},
    };
    // One model serves all rows, so each row must set every field that another row changes, or a
    // value would carry over into the next case.
    BucklingModel t;
    NLIB_Section& s = t.Section();
    for (const auto& c : cases) {
        s.Type = c.type;
        s.Fabrication = c.fabrication;
        s.ShapeFlag = c.shapeFlag;
        s.H = c.H;
        s.B = c.B;
        s.T2 = c.tf;
        EXPECT_EQ(SelectBucklingCurve(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, 1), c.y)
            << c.what;
        EXPECT_EQ(SelectBucklingCurve(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, 2), c.z)
            << c.what;
    }
}

}  // namespace
