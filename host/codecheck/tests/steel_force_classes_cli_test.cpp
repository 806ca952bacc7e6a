// An axial force or a moment at the edge of zero in every steel module, through member files as a
// user writes them: a magnitude of exactly 1e-12, or exactly the module's own zero tolerance of
// the force case (1e-4 in steeljp, 1e-6 in steelru, steelno and steeluk), counts as zero, so the
// member checks as with that force 0. None falls between the classes of the force case, where a
// point would get no check and pass at ratio 0.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;

struct SteelMember {
    const char* member;    // under the examples folder: a beam-column under N and My
    bool steelnl;          // forces of the calculation point (Fx, My), else of every point (N, My)
    double tolerance;      // the module's zero of the force case beyond 1e-12; 0: none
};

const SteelMember kMembers[] = {
    {"steeljp/beam_column_h300.json", false, 1e-4},
    {"steelru/beam_column_h400.json", false, 1e-6},
    {"steelno/ipe300_beam_column_ltb.json", false, 1e-6},
    {"steeluk/ub457_beam_column_ltb.json", false, 1e-6},
    {"steelnl/ipe300_beam_column_s235.json", true, 0.0},
};

class SteelForceClasses : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    }

    // The member with the force (N or My) of its points set to value; the ratio and status of
    // each point.
    std::vector<std::pair<double, int>> Points(const SteelMember& m, const char* force, double value)
    {
        const std::string file = ChangedMember<json>(test_paths::FromBin(EXAMPLES_DIR) + m.member, [&](json& doc) {
            if (m.steelnl) {
                doc["forces"]["point"][force == std::string("N") ? "Fx" : "My"] = value;
                return;
            }
            for (json& point : doc["points"]) point["forces"][force] = value;
        });
        const CliRun run = Codecheck("check --format json '" + file + "'");
        EXPECT_NE(run.exitCode, 2) << run.err;
        std::vector<std::pair<double, int>> points;
        if (run.exitCode == 2) return points;
        const json out = json::parse(run.out);
        for (const json& point : out["points"])
            points.emplace_back(point["ratio"].get<double>(), point["status"].get<int>());
        return points;
    }
};

// A force of a member set to a value at the edge of zero.
struct Edge {
    const SteelMember* member;
    std::string force;
    double value;
};

// The kind of an edge: 1e-12, below the module's own zero tolerance, or that tolerance.
std::string EdgeKind(double value) { return std::abs(value) < 1e-9 ? "below" : "at"; }

TEST_F(SteelForceClasses, AForceAtTheEdgeOfZeroChecksAsZero)
{
    std::vector<Edge> edges;
    for (const SteelMember& m : kMembers) {
        for (const char* force : {"N", "My"}) {
            std::vector<double> values = {1e-12, -1e-12};
            if (m.tolerance > 0.0) values.insert(values.end(), {m.tolerance, -m.tolerance});
            for (double value : values) edges.push_back({&m, force, value});
        }
    }
    // Under the sanitizers, each module's edges below its zero tolerance and at it, and each
    // force's.
    const auto moduleEdge = [](const Edge& e) { return std::string(e.member->member) + ", " + EdgeKind(e.value); };
    const auto forceEdge = [](const Edge& e) { return e.force + ", " + EdgeKind(e.value); };
    // The points of the member checked with the force 0, for the edges of that member and force.
    std::vector<std::pair<double, int>> zero;
    const Edge* zeroOf = nullptr;
    for (const Edge& e : codecheck_test::Swept(edges, moduleEdge, forceEdge)) {
        SCOPED_TRACE(std::string(e.member->member) + ", " + e.force + " = " + std::to_string(e.value));
        if (zeroOf == nullptr || zeroOf->member != e.member || zeroOf->force != e.force) {
            zero = Points(*e.member, e.force.c_str(), 0.0);
            zeroOf = &e;
            ASSERT_FALSE(zero.empty());
        }
        const std::vector<std::pair<double, int>> points = Points(*e.member, e.force.c_str(), e.value);
        ASSERT_EQ(points.size(), zero.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_GT(zero[i].first, 0.0) << "point " << i + 1;
            EXPECT_NEAR(points[i].first, zero[i].first, 1e-7) << "point " << i + 1;
            EXPECT_EQ(points[i].second, zero[i].second) << "point " << i + 1;
        }
    }
}

}  // namespace
