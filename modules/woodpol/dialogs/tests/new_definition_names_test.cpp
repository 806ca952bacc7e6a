// A new definition takes its name from the language library by member type.
#include <gtest/gtest.h>

#include <string>

#include "modules/woodpol/definition/pn_memb_def_stream.h"
#include "modules/woodpol/dialogs/tests/parameter_dialog_fixture.h"

namespace {

using NewDefinitionNames = woodpol_params_test::PnDialogTest;

TEST_F(NewDefinitionNames, ComeFromTheLanguageLibraryByMemberType)
{
    // The record code sees only a callback from text id to string, so the fixture's context
    // supplies each name.
    const modulecore::TextSource texts = [this](UINT id) {
        std::string text;
        context_.LoadResString(id, text);
        return text;
    };
    const struct {
        LONG memberType;
        const char* name;
    } cases[] = {{3, "Beam"}, {4, "Column"}, {2, "Member"}, {0, "Member"}};
    // Types 3 and 4 have names of their own, while 2 and 0 share the general one. A fresh record
    // per case keeps a name from carrying over.
    for (const auto& c : cases) {
        woodpol::MembDefRecord record;
        woodpol::InitMembDefRecord(c.memberType, record, texts);
        EXPECT_EQ(record.Name, c.name) << c.memberType;
    }
}

}  // namespace
