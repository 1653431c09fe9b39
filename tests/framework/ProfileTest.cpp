/*
 * Tests the settings profile and the atomic file write helper inside a temporary directory that is
 * unique to each test. SetUp creates the directory and TearDown deletes it with everything in it.
 * Write stores raw text and returns its path, and Read returns a file's exact bytes. The tests
 * cover missing, malformed and garbage files, a save that creates its directories, an unwritable
 * location, the default path from the environment, and an atomic write that fails without touching
 * what is already there.
 */
#include "framework/Profile.h"
#include "framework/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct ProfileTest : ::testing::Test {
    // The random seed and the test name keep concurrent or repeated runs from sharing a directory.
    fs::path dir =
        fs::temp_directory_path() /
        ("pelltor-profile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& strName, const std::string& strText) {
        const fs::path path = dir / strName;
        std::ofstream(path, std::ios::binary) << strText;
        return path.string();
    }
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    CProfile profile((dir / "none.ini").string());
    EXPECT_FALSE(profile.Load());
    EXPECT_EQ(profile.GetInt("Settings", "Mouse Acceleration", 2), 2);
    EXPECT_EQ(profile.GetString("Settings", "Name", "Your Name"), "Your Name");
}

// "yes", "4x" and a number too large for an int all read as the given default. String values are
// returned as written.
TEST_F(ProfileTest, ValuesOfTheWrongKindReadAsDefaults) {
    CProfile profile(Write("p.ini", "[Settings]\nMouse Invert X Axis=yes\nMouse Acceleration=4x\n"
                                    "Mouse Invert Y Axis=99999999999\nName=Ann\n"));
    ASSERT_TRUE(profile.Load());
    EXPECT_EQ(profile.GetInt("Settings", "Mouse Invert X Axis", 0), 0);
    EXPECT_EQ(profile.GetInt("Settings", "Mouse Acceleration", 2), 2);
    EXPECT_EQ(profile.GetInt("Settings", "Mouse Invert Y Axis", 0), 0);
    EXPECT_EQ(profile.GetString("Settings", "Name", "Your Name"), "Ann");
}

// The cases are NUL and 0xff bytes, an unclosed section header, and one 100000-character line.
// Load's result is ignored, and the only requirement is that reads fall back to defaults.
TEST_F(ProfileTest, GarbageFilesLoadAsEmpty) {
    const std::string cases[] = {std::string("\0\0\xff[", 4), "[Settings\nName",
                                 std::string(100000, 'x')};
    for (const std::string& strText : cases) {
        CProfile profile(Write("g.ini", strText));
        profile.Load();
        EXPECT_EQ(profile.GetInt("Settings", "Mouse Acceleration", 2), 2);
    }
}

// Save must create the two missing directory levels, and a non-ASCII name must load back byte for
// byte.
TEST_F(ProfileTest, SavedValuesLoadBackIntoANewDirectory) {
    const fs::path path = dir / "QV-Software" / "Pelltor" / "Pelltor.ini";
    {
        CProfile profile(path.string());
        profile.WriteInt("Settings", "Mouse Acceleration", 6);
        profile.WriteString("Settings", "Name", "Zoë");
        ASSERT_TRUE(profile.Save());
    }
    CProfile profile(path.string());
    ASSERT_TRUE(profile.Load());
    EXPECT_EQ(profile.GetInt("Settings", "Mouse Acceleration", 2), 6);
    EXPECT_EQ(profile.GetString("Settings", "Name", ""), "Zoë");
}

// A plain file sits where a directory is needed, so Save reports failure.
TEST_F(ProfileTest, UnwritableLocationFailsWithoutHarm) {
    Write("blocker", "a file where a directory should be");
    CProfile profile((dir / "blocker" / "Pelltor.ini").string());
    profile.WriteInt("Settings", "Mouse Acceleration", 3);
    EXPECT_FALSE(profile.Save());
}

// An absolute XDG_CONFIG_HOME is used as the base. A relative one is ignored in favour of
// HOME/.config.
TEST_F(ProfileTest, DefaultPathFollowsXdgConfigHome) {
    const char* pszOld = std::getenv("XDG_CONFIG_HOME");
    const std::string strOld = pszOld != nullptr ? pszOld : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(CProfile::DefaultPath(), "/tmp/cfg/QV-Software/Pelltor/Pelltor.ini");
    setenv("XDG_CONFIG_HOME", "relative", 1);
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(CProfile::DefaultPath(), "/home/ann/.config/QV-Software/Pelltor/Pelltor.ini");
    if (pszOld != nullptr)
        setenv("XDG_CONFIG_HOME", strOld.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// First a successful write replaces the file. Then a write aimed at a non-empty directory fails
// and leaves its contents alone. The final count of two entries, list.dat and taken, shows that no
// temporary file was left behind.
TEST_F(ProfileTest, FailedAtomicWriteKeepsTheOldFile) {
    const std::string strPath = Write("list.dat", "old contents");
    ASSERT_TRUE(WriteFileAtomically(strPath, "new contents"));
    EXPECT_EQ(Read(strPath), "new contents");
    // A directory in the way makes the final rename fail.
    fs::create_directories(dir / "taken");
    Write("taken/inner", "x");
    EXPECT_FALSE(WriteFileAtomically((dir / "taken").string(), "lost?"));
    EXPECT_EQ(Read(dir / "taken" / "inner"), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
}

} // namespace
