// The stress state: the module's point-stress fields are cleared before its classification
// runs, and its answer comes back as it gave it.
#include <gtest/gtest.h>

#include <vector>

#include "common/codefw/calc/stress_state.h"

namespace stress_state_test {
namespace {

// A made-up classification: records the fields it finds, writes one stress, answers a case.
class Recording final : public codefw::StressClassification {
public:
    Recording(std::span<double* const> fields, SHORT answer) : fields_(fields), answer_(answer) {}
    SHORT Classify() override
    {
        for (double* f : fields_) seen.push_back(*f);
        *fields_.front() = 12.5;
        return answer_;
    }
    std::vector<double> seen;

private:
    std::span<double* const> fields_;
    SHORT answer_;
};

TEST(StressState, FieldsClearedBeforeTheClassification)
{
    double sigN = 3.0;
    double sigB = -4.0;
    double kept = 7.0;
    double* const fields[] = {&sigN, &sigB};
    Recording classification(fields, 5);
    EXPECT_EQ(codefw::DetermineStressState(fields, classification), 5);
    EXPECT_EQ(classification.seen, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(sigN, 12.5);  // what the classification wrote stays
    EXPECT_EQ(sigB, 0.0);
    EXPECT_EQ(kept, 7.0);   // a field not listed is not touched
}

// Not bounded here: an answer outside the cases is the module's to find, and must not turn a
// point with forces into one without.
TEST(StressState, TheClassificationsAnswerComesBackUnchanged)
{
    for (const SHORT answer : {SHORT{0}, SHORT{7}, SHORT{8}, SHORT{9}, SHORT{-1}}) {
        SCOPED_TRACE(answer);
        double field = 1.0;
        double* const fields[] = {&field};
        Recording classification(fields, answer);
        EXPECT_EQ(codefw::DetermineStressState(fields, classification), answer);
    }
}

}  // namespace
}  // namespace stress_state_test
