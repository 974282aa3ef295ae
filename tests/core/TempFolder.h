/*
 * A test fixture that gives each test its own folder and small helpers to write the settings file,
 * read it back byte for byte and count what lies beside it.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// A fresh, empty folder per test for a settings file tolva.ini, removed afterwards even
// when the test took its permissions away.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("quorbel-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                info->name());
        // A process number can come round again, so a folder left by an earlier run is cleared
        // first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // Removal needs these rights. The call throws if the folder is missing, so a test must
        // leave it in place.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path Path() const { return dir_ / "tolva.ini"; }

    void Put(const std::string& content) const {
        std::ofstream(Path(), std::ios::binary) << content;
    }
    std::string Content() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int EntriesInFolder() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir_), {}));
    }

    std::filesystem::path dir_;
};
