#pragma once
#include "BuildSettings.h"
#include "TableCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The refusal of two modes at once; it names the update check only in a build that has it.
inline const std::string kOneModeOnly =
    QUORBEL_UPDATE_CHECK ? "use only one of --table, --schedule, --afford, --apr and --check-update"
                         : "use only one of --table, --schedule, --afford and --apr";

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
