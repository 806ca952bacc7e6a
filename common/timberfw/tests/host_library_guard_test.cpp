/*
 * Checks how a guarded call turns an exception into a plain return value. A gateway built on
 * missing library names throws inside the body, and the guard answers the failure value its caller
 * passed in. The recorded message boxes count the failed load attempts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/modulecore/com_guard.h"
#include "common/timberfw/qdsn_interface.h"
#include "common/timberfw/tests/gateway_fixture.h"

namespace timberfw_test {
namespace {

using modulecore::GuardedCall;
using timberfw::QDSN_Interface;

class HostLibraryGuardTest : public GatewayTest {};

// The COM entry's answer when dsn.dll is missing: E_FAIL, after the one message of the attempt.
TEST_F(HostLibraryGuardTest, UnableToLoadBecomesEFailAfterItsMessage)
{
    QDSN_Interface gateway({"missing_dsn.dll", "missing_dsnd.dll", "missing_dsnq2.dll"});
    const HRESULT hr = GuardedCall(E_FAIL, [&] {
        gateway.DSN_CreateMemberService("", 0, nullptr, nullptr, 9, 0);
        return S_OK;
    });
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);
    // This call needs another library, whose failed load shows a message of its own, so the count
    // goes from 1 to 2.
    EXPECT_EQ(modulecore::Guarded([&] { return gateway.DSNQ2_ManualVerifDialog(nullptr, nullptr) == 1 ? S_OK : S_FALSE; }),
              E_FAIL);
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 2u);
}

TEST_F(HostLibraryGuardTest, AnOperationAnswersItsOwnFailureValue)
{
    QDSN_Interface gateway({"missing_dsn.dll", "missing_dsnd.dll", "missing_dsnq2.dll"});
    const LRESULT answer = GuardedCall(LRESULT{1}, [&]() -> LRESULT {
        // The test's own address only stands for a non-null service; the library that would use it
        // cannot be loaded.
        return gateway.DSN_GetMemberDefinition(reinterpret_cast<DSN_MemberService*>(this)) != nullptr ? 0 : 1;
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(GuardedCall(0, [&] { return gateway.DSNQ2_ManualVerifDialog(nullptr, nullptr); }), 0);
}

TEST_F(HostLibraryGuardTest, WhatTheBodyAnswersPassesThrough)
{
    QDSN_Interface gateway;
    EXPECT_EQ(GuardedCall(E_FAIL, [] { return S_FALSE; }), S_FALSE);
    // The library's own answer is -1; the different failure value -5 would show that the call had
    // thrown.
    EXPECT_EQ(GuardedCall(-5, [&] { return gateway.DSNQ2_ManualVerifDialog(nullptr, nullptr); }), -1);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(HostLibraryGuardTest, AnyOtherExceptionAnswersTheFailureValueToo)
{
    EXPECT_EQ(GuardedCall(E_FAIL, []() -> HRESULT { throw std::runtime_error("any"); }), E_FAIL);
    // An int is not a std::exception, so a guard catching only that family would let it out.
    EXPECT_EQ(GuardedCall(7, []() -> int { throw 3; }), 7);
}

}  // namespace
}  // namespace timberfw_test
