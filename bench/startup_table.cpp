// The yardstick for `quorbel --table`: the same table code without Qt, with the United
// States conventions instead of the locale's.
#include "TableCommand.h"

#include <iostream>

int main(int argc, char* argv[]) {
    try {
        const quorbel::CommandLine command =
            quorbel::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        quorbel::RegionalSettings regional = quorbel::RegionalSettings::UnitedStates();
        command.regional.ApplyTo(regional);
        return quorbel::RunTable(command, regional, std::cout, std::cerr);
    } catch (const quorbel::UsageError& e) {
        std::cerr << e.Message() << "\n";
        return 2;
    }
}
