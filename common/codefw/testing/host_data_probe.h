// A module's host data vocabulary as its calculation reads it: the module's driver over its own
// record and host tables, with a check of the test in place of the module's checks that asks the
// value ids and section properties a test lists and notes the host calls each one made. The host
// tells by its answers which call gave them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/codefw/code_check.h"
#include "common/codefw/mcal_norm.h"
#include "host/objects/call_log.h"
#include "host/objects/forces_data.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/section_data.h"

namespace codefwtest {

// What one question gave and which calls it made of one host object.
struct ProbeAnswer {
    double value;
    std::vector<host::Call> calls;
};

// Asks the host, through the driver, what the test lists; passes every point.
class HostDataProbeCheck final : public codefw::CodeCheck {
public:
    explicit HostDataProbeCheck(codefw::CheckAccessors& in) : in_(in) {}

    int CheckMember() override
    {
        answers.clear();
        for (int id : valueIds) answers.push_back(Logged(*forces, [&] { return in_.GetValue(id); }));
        for (int id : sectionIds) {
            answers.push_back(Logged(*section, [&] { return in_.GetSectionValue(id, 0); }));
            answers.push_back(Logged(*section, [&] { return in_.GetSectionAxisValue(id, 0); }));
            answers.push_back(Logged(*section, [&] { return in_.GetSectionAxisValue(id, 1); }));
        }
        return 1;
    }
    double GoverningRatio() const override { return 0.0; }
    LONG MessageFlags() const override { return 0; }
    LONG NotCheckableText() const override { return 0; }
    int MarkNotCheckable(LONG) override { return -2; }
    void SelectPoint(LONG, LONG, LONG, LONG) override {}
    int WriteResults(HostDataStream*) const override { return 0; }

    std::vector<int> valueIds;
    std::vector<int> sectionIds;
    host::ForcesData* forces = nullptr;
    host::SectionData* section = nullptr;
    std::vector<ProbeAnswer> answers;

private:
    template <class Object, class Ask>
    static ProbeAnswer Logged(Object& object, const Ask& ask)
    {
        object.Log().Clear();
        const double value = ask();
        return {value, object.Log().Calls()};
    }

    codefw::CheckAccessors& in_;
};

// The check factory a module's driver takes in the test.
inline std::unique_ptr<codefw::CodeCheck> CreateHostDataProbe(codefw::CheckAccessors& in)
{
    return std::make_unique<HostDataProbeCheck>(in);
}

// Every host value the file holds is its slot number, with 100 per subject on top: the value says
// which call gave it. A segment's moments are start 32, end 33, mid-length 38, quarter 39 and
// three quarters 40, so the host's smallest (37) is the start's, its largest (36) the three
// quarters' and its end-moment ratio (34) start over end. The host derives the moments of the
// axes and of a segment's middle third from these (host/objects/forces_data.h): a third along,
// base + 38.6667; in the middle third, largest base + 39.3333 and smallest base + 38.
// The point lies at mid-length,
// in segments from 0.25 to 0.75 of subjects 1 to 6, whose factors are 2.0, 0.0 (none), -1.0
// (none) and 0.5 for subjects 1 to 4. Section properties: codes 1, 8, 16, 18, 21 and 32 in view
// 1, code 21 in the axis views 6 and 7.
inline std::shared_ptr<host::MemberModel> TellingMemberModel()
{
    auto m = std::make_shared<host::MemberModel>();
    host::PointValues point;
    point.position = 0.5;
    point.forces = {.axial = 7, .shearY = 8, .shearZ = 9, .torsion = 10, .momentY = 11, .momentZ = 12};
    m->points = {point};
    const double factors[] = {2.0, 0.0, -1.0, 0.5, 0.0, 0.0};
    for (LONG k = 1; k <= 6; ++k) {
        host::SegmentValues s;
        s.from = 0.25;
        s.to = 0.75;
        s.factor = factors[k - 1];
        const double base = 100.0 * k;
        s.startMoment = base + 32;
        s.endMoment = base + 33;
        s.midMoment = base + 38;
        s.quarterMoment = base + 39;
        s.threeQuarterMoment = base + 40;
        s.momentsGiven = true;
        m->subjects[k] = {s};
    }
    m->section.properties[1] = {{1, 1001.0}, {8, 1008.0}, {16, 1016.0}, {18, 1018.0}, {21, 1021.0}, {32, 1032.0}};
    m->section.properties[6] = {{21, 6021.0}};
    m->section.properties[7] = {{21, 7021.0}};
    return m;
}

// A value id, the forces data's slot and arguments it is asked with, and the value it answers.
struct ValueIdCall {
    int id;
    int slot;
    const char* args;
    double value;
};

// A section property id, the host's property code it is asked by, and the value it answers.
struct SectionIdCode {
    int id;
    LONG code;
    double value;
};

class HostDataProbe : public ::testing::Test {
protected:
    // Binds the module's driver, whose check factory is CreateHostDataProbe, to the telling
    // member's objects, with the module's record (its lengths and factors set by the test) and
    // the member length.
    void Bind(std::unique_ptr<codefw::MCAL_Norm> driver, std::unique_ptr<codefw::DefinitionRecord> record,
              double memberLength)
    {
        objects_ = host::CreateMemberHostObjects(TellingMemberModel());
        driver_ = std::move(driver);
        driver_->SetPointData(objects_.forces.Get());
        driver_->SetSection(objects_.section.Get());
        driver_->SetMaterial(objects_.member.Get());
        driver_->SwapDefinition(record);
        driver_->SetMemberLength(memberLength);
        probe_ = static_cast<HostDataProbeCheck*>(driver_->GetCheck());
        probe_->forces = objects_.forces.Get();
        probe_->section = objects_.section.Get();
    }

    // Each id of `vocabulary` is its one host call with its answer; each of `beyond` answers 0
    // without a call. No call fails.
    void ExpectValueIds(std::span<const ValueIdCall> vocabulary, std::vector<int> beyond)
    {
        probe_->valueIds.clear();
        for (const ValueIdCall& c : vocabulary) probe_->valueIds.push_back(c.id);
        probe_->valueIds.insert(probe_->valueIds.end(), beyond.begin(), beyond.end());
        EXPECT_EQ(driver_->Calculate(), 3);
        ASSERT_EQ(probe_->answers.size(), probe_->valueIds.size());
        for (std::size_t i = 0; i < vocabulary.size(); ++i) {
            const ValueIdCall& c = vocabulary[i];
            EXPECT_NEAR(probe_->answers[i].value, c.value, 1e-9) << c.id;
            EXPECT_EQ(probe_->answers[i].calls, (std::vector<host::Call>{{c.slot, c.args}})) << c.id;
        }
        for (std::size_t i = vocabulary.size(); i < probe_->answers.size(); ++i) {
            EXPECT_EQ(probe_->answers[i].value, 0.0) << probe_->valueIds[i];
            EXPECT_TRUE(probe_->answers[i].calls.empty()) << probe_->valueIds[i];
        }
        EXPECT_EQ(driver_->GetError(), 0);
    }

    // Each id of `mapped` is asked by its code in view 1 and, for the axes, in views 6 and 7 (the
    // member has id 21 there); each of `beyond` answers 0 in all three without a call. No call
    // fails.
    void ExpectSectionIds(std::span<const SectionIdCode> mapped, std::vector<int> beyond)
    {
        probe_->sectionIds.clear();
        for (const SectionIdCode& m : mapped) probe_->sectionIds.push_back(m.id);
        probe_->sectionIds.insert(probe_->sectionIds.end(), beyond.begin(), beyond.end());
        EXPECT_EQ(driver_->Calculate(), 3);
        ASSERT_EQ(probe_->answers.size(), 3 * probe_->sectionIds.size());
        constexpr int kGetProperty = host::SectionData::SlotGetProperty;
        for (std::size_t i = 0; i < mapped.size(); ++i) {
            const SectionIdCode& m = mapped[i];
            const ProbeAnswer& plain = probe_->answers[3 * i];
            EXPECT_EQ(plain.value, m.value) << m.id;
            ASSERT_FALSE(plain.calls.empty()) << m.id;
            EXPECT_EQ(plain.calls.back(), (host::Call{kGetProperty, "1, " + std::to_string(m.code)})) << m.id;
            for (std::size_t view : {6, 7}) {
                const ProbeAnswer& axis = probe_->answers[3 * i + view - 5];
                EXPECT_EQ(axis.calls, (std::vector<host::Call>{{kGetProperty, std::to_string(view) + ", " +
                                                                                  std::to_string(m.code)}}))
                    << m.id << " view " << view;
                if (m.code == 21) {
                    EXPECT_EQ(axis.value, 1000.0 * static_cast<double>(view) + 21.0) << view;
                }
            }
        }
        for (std::size_t i = mapped.size(); i < probe_->sectionIds.size(); ++i) {
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(probe_->answers[3 * i + k].value, 0.0) << probe_->sectionIds[i];
                EXPECT_TRUE(probe_->answers[3 * i + k].calls.empty()) << probe_->sectionIds[i];
            }
        }
        EXPECT_EQ(driver_->GetError(), 0);
    }

    const host::CallLogging logging_;
    host::MemberHostObjects objects_;
    std::unique_ptr<codefw::MCAL_Norm> driver_;
    HostDataProbeCheck* probe_ = nullptr;
};

}  // namespace codefwtest
