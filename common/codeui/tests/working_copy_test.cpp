#include "common/codeui/working_copy.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/codefw/testing/foreign_record.h"
#include "common/codefw/testing/variant_module/variant_record.h"

namespace {

// The buckling and flange-length dialogs edit a subject's length choice and factor: a record
// that has them passes, one without them is refused before a dialog dereferences a missing part.
TEST(RequireLengthChoice, ARecordWithoutTheSubjectsChoiceIsRefused)
{
    const auto variant = variantmodule::CreateVariantRecord();
    for (std::size_t subject = 0; subject < codefw::kSubjectCount; ++subject)
        EXPECT_NO_THROW(codeui::RequireLengthChoice(*variant, subject)) << subject;
    EXPECT_THROW(codeui::RequireLengthChoice(*variant, codefw::kSubjectCount), std::logic_error);

    const codefwtest::ForeignRecord foreign(codefwtest::ForeignDescription());
    EXPECT_THROW(codeui::RequireLengthChoice(foreign, 0), std::logic_error);
}

}  // namespace
