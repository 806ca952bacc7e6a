// woodpol's texts in its language library: a new definition's name by member type, the notes of
// the calculation.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/dialogs/tests/parameter_dialog_fixture.h"

namespace {

using NewDefinitionNames = woodpol_params_test::PnDialogTest;
using CalculationNotes = woodpol_params_test::PnDialogTest;

TEST_F(NewDefinitionNames, ComeFromTheLanguageLibraryByMemberType)
{
    const modulecore::TextSource texts = [this](UINT id) {
        std::string text;
        context_.LoadResString(id, text);
        return text;
    };
    const struct {
        LONG memberType;
        const char* name;
    } cases[] = {{3, "Beam"}, {4, "Column"}, {2, "Member"}, {0, "Member"}};
    for (const auto& c : cases) {
        woodpol::MembDefRecord record;
        woodpol::InitMembDefRecord(c.memberType, record, texts);
        EXPECT_EQ(record.Name, c.name) << c.memberType;
    }
}

// The eleven list notes take the members' numbers through one "%s" and no other conversion; the
// two notes of the run take none.
TEST_F(CalculationNotes, EveryNoteHasItsTextWithItsMembers)
{
    const auto conversions = [](std::string_view text) {
        std::size_t count = 0;
        for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2)) ++count;
        return count;
    };
    for (UINT id : {21344u, 21345u, 21346u, 21347u, 21418u, 21420u, 21421u, 21423u, 21439u, 24576u, 24638u}) {
        std::string text;
        context_.LoadResString(id, text);
        EXPECT_NE(text.find(": %s"), std::string::npos) << id;
        EXPECT_EQ(conversions(text), 1u) << id;
    }
    for (UINT id : {24635u, 24637u}) {
        std::string text;
        context_.LoadResString(id, text);
        EXPECT_FALSE(text.empty()) << id;
        EXPECT_EQ(conversions(text), 0u) << id;
    }
}

}  // namespace
