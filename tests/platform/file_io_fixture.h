// A folder of the test's own for the file layer's tests.
#pragma once

#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qm::test {

namespace fs = std::filesystem;

// Each test works in a folder under the system's temporary directory whose name includes the
// test's own, so tests with different names don't share files.
class FileIoTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("qm_file_io_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, so its leftovers are cleared before the
        // folder is made.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have taken away its own access to the folder; the owner's rights are restored
        // so that it can be emptied. The error code keeps a failure here from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    fs::path Write(const fs::path& name, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return dir_ / name;
    }
    static std::vector<std::uint8_t> Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The names in the folder, sorted.
    std::vector<fs::path> Entries() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
        // Directory iteration has no defined order, and the tests compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir_;
};

} // namespace qm::test
