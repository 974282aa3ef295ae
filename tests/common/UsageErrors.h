#pragma once
#include "TableCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A command line that must be refused, and the message it must be refused with.
struct UsageErrorCase {
    std::vector<std::string> args;
    std::string message;
};

inline void ExpectUsageErrors(const std::vector<UsageErrorCase>& cases) {
    for (const UsageErrorCase& c : cases) {
        try {
            quorbel::ParseCommandLine(c.args);
            ADD_FAILURE() << c.message;
        } catch (const quorbel::UsageError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}
