// A small valid model of one member for the orchestration tests: one segment of an I section
// (type 2) 200 mm deep, 4 points at 0, L, L/2 and L/2 of a 4000 mm member, S235, force mode 64.
#pragma once

#include "modules/steelnl/checklib/nlib_arrays.h"
#include "modules/steelnl/checklib/nlib_defaults.h"
#include "modules/steelnl/checklib/nlib_model_arrays.h"

namespace nenlib {

// Builds a ready-to-check model in its constructor, which tests then alter through the accessors.
// Defaults are written first, arrays are sized before their records are filled, and the section
// values go in last so that they replace the defaults. Since owner is initialised from model, it
// must stay declared after it; it is also destroyed before it.
struct TestModel {
    NLIB_Context context{kVariantNen};
    NLIB_Model model{};
    NLIB_ModelArrays owner{model};

    TestModel()
    {
        InitModelHeader(&context, &model);
        InitLibrarySettings(&context, &model.Settings);
        InitGeometry(&context, 1, kForceModeSeparateEndMoments, &model.Geometry);
        InitMemberData(&context, &model, &model.Member, &model.Activity);
        ResizeSectionArray(1, &model.Sections);
        ResizeSectionArray(1, &model.InitialSections);
        ResizeMaterialArray(1, &model.Materials);
        // Needs both section arrays sized already, because it is handed record 0 of each.
        InitSectionRecord(&context, 0, model.Sections, model.InitialSections, &model.Settings);
        InitMaterialRecord(&context, 0, model.Materials, 235.0f, 210000.0f);
        ResizeSegmentArray(1, &model.Geometry.Segments);
        model.Geometry.SegmentCount = 1;
        NLIB_Segment& segment = model.Geometry.Segments[0];
        segment = NLIB_Segment{0.0f, 4000.0f, {1, 1, 1, 1}, 1, 0, 1, 1, 1, 0, 3};
        ResizePointArray(4, &model.Geometry.Points);
        model.Geometry.PointCount = 4;
        // Points are not in order of X: the end comes second, and points 3 and 4 share midspan, so
        // a test can give one place two different states.
        const float xs[4] = {0.0f, 4000.0f, 2000.0f, 2000.0f};
        for (int i = 0; i < 4; ++i) {
            model.Geometry.Points[i] = NLIB_Point{};
            model.Geometry.Points[i].X = xs[i];
            model.Geometry.Points[i].Code = kPointPlain;
            model.Geometry.Points[i].SegmentNo = 1;
            model.Geometry.Points[i].Class = 1;
        }
        ResizeForceArray(4, &model.Member.Forces);
        ResizePointFlagArray(4, &model.Activity.PointLoaded);
        model.Member.Length = model.Member.Length2 = 4000.0f;
        model.Member.BucklingLengthY = model.Member.BucklingLengthZ = 4000.0f;
        SetSection(Section());
    }

    NLIB_Section& Section() { return model.Sections[0]; }
    NLIB_Material& Material() { return model.Materials[0]; }
    // Point numbers start at 1 and must lie in 1 to 4: point 3 is Forces[2], at 2000 mm.
    NLIB_PointForces& Forces(int point) { return model.Member.Forces[point - 1]; }

    void SetSection(NLIB_Section& s)
    {
        s.Valid = 1;
        s.Type = 2;
        s.H = 200.0f;
        s.B = 100.0f;
        s.T1 = 5.6f;
        s.T2 = 8.5f;
        s.Area = 2850.0f;
        s.Props[kPropIy] = 1.943e7f;
        s.Props[kPropIz] = 1.424e6f;
        // Elastic moduli agree with the inertias: 1.943e7 / 100 = 1.943e5 here, and 1.424e6 / 50 =
        // 2.848e4 about z. Change them together.
        s.Props[kPropWelY1] = s.Props[kPropWelY2] = 1.943e5f;
        s.Props[kPropWelZ1] = s.Props[kPropWelZ2] = 2.848e4f;
        s.Props[kPropWplY] = 2.207e5f;
        s.Props[kPropWplZ] = 4.461e4f;
    }
};

}  // namespace nenlib
