/*
 * Tests how the high-score table writes its local file. A save that fails part-way must leave the
 * earlier file intact with nothing beside it. When the program directory cannot be written, the
 * file must move to a directory under XDG_DATA_HOME. CFileSizeLimit imitates a full disk for its
 * lifetime, and HighScoreDataHomeTest points XDG_DATA_HOME into a fresh temporary directory per
 * test and restores the old value afterwards. Stores are used in the order SetProgramDir, LoadAll,
 * then save, and a second table loaded from the same directory shows what reached disk.
 */
#include "TempDir.h"
#include "highscore/HighScoreTable.h"
#include "highscore/LocalFileLocation.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Counts the entries directly inside strDir, files and directories alike, without descending; the
// tests use it to show that a save leaves exactly one file behind.
size_t FileCount(const std::string& strDir) {
    size_t nCount = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(strDir))
        ++nCount;
    return nCount;
}

// Limits the size of files this process may write, so that a write fails
// part-way as it would on a full disk.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t nBytes) {
        // Writing past the limit would otherwise raise SIGXFSZ and end the test.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        // Only the soft limit drops and the hard limit stays, which lets the destructor raise the
        // soft limit again without privileges.
        limited.rlim_cur = nBytes;
        // setrlimit refuses a soft limit above the hard one, so IsActive reports whether the limit
        // really holds.
        m_bActive = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~CFileSizeLimit() {
        // The limit goes back before the handler, so no SIGXFSZ can reach the default handler once
        // it is restored.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    bool IsActive() const { return m_bActive; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_bActive = false;
};

TEST(HighScoreSaveTest, FailedWriteLeavesThePreviousFile) {
    CTempDir dir;
    CHighScoreTable store;
    store.SetProgramDir(dir.Path());
    store.LoadAll();
    ASSERT_TRUE(store.SaveLocalFile());
    // These are the bytes written from the default list, and the failed save must leave exactly
    // them.
    const std::string strOld = ReadWholeFile(store.GetLocalFilePath());

    // Every local name grows to 100 characters, so the next file is far larger than the old one
    // and cannot fit under the limit below.
    for (int i = 0; i < LocalListSize; ++i)
        store.SetLocalName(i, std::string(100, 'w'));
    {
        // Allows only 10 bytes more than the old file, so the write stops part-way; the block ends
        // the limit before the checks and the retry below.
        const CFileSizeLimit limit(strOld.size() + 10);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(store.SaveLocalFile());
    }
    EXPECT_EQ(ReadWholeFile(store.GetLocalFilePath()), strOld);
    EXPECT_EQ(FileCount(dir.Path()), 1u) << "the unfinished file is removed";

    // The list in memory is kept, and the next save succeeds.
    ASSERT_TRUE(store.SaveLocalFile());
    CHighScoreTable reloaded;
    reloaded.SetProgramDir(dir.Path());
    reloaded.LoadAll();
    // Index 19 is the last of the 20 local entries; its long name proves the list in memory
    // outlived the failed save.
    EXPECT_EQ(reloaded.GetList(HighScoreList::Local)[19].m_strName, std::string(100, 'w'));
    EXPECT_EQ(FileCount(dir.Path()), 1u);
}

// The cases show the order of choice: the program directory while writable; otherwise
// XDG_DATA_HOME, without a doubled slash; otherwise HOME's .local/share when XDG_DATA_HOME is
// empty or relative; and the program directory again when neither variable helps.
TEST(HighScoreLocationTest, ChoosesTheProgramDirectoryOnlyWhileItIsWritable) {
    struct LocationCase {
        bool bWritable;
        const char* pXdgDataHome;
        const char* pHome;
        const char* pExpected;
    };
    const LocationCase cases[] = {
        {true, "/data", "/home/u", "/opt/pelltor/"},
        {false, "/data", "/home/u", "/data/QV-Software/Pelltor/"},
        {false, "/data/", "/home/u", "/data/QV-Software/Pelltor/"},
        {false, "", "/home/u", "/home/u/.local/share/QV-Software/Pelltor/"},
        {false, "relative/data", "/home/u/", "/home/u/.local/share/QV-Software/Pelltor/"},
        {false, "", "", "/opt/pelltor/"},
    };
    for (const LocationCase& location : cases) {
        EXPECT_EQ(ChooseLocalFileDir("/opt/pelltor/", location.bWritable, location.pXdgDataHome,
                                     location.pHome),
                  location.pExpected)
            << location.bWritable << " '" << location.pXdgDataHome << "' '" << location.pHome
            << "'";
    }
}

// The store with XDG_DATA_HOME pointing into a temporary directory.
class HighScoreDataHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty path would turn the data home below into the relative path "data".
        ASSERT_FALSE(m_dir.Path().empty());
        const char* pOld = std::getenv("XDG_DATA_HOME");
        if (pOld != nullptr)
            m_strOldDataHome = pOld;
        // Unset and set-to-empty are told apart, so TearDown restores exactly the earlier state.
        m_bHadDataHome = pOld != nullptr;
        // Not created here; the writable case checks that saving does not create it either.
        m_strDataHome = m_dir.Path() + "data";
        setenv("XDG_DATA_HOME", m_strDataHome.c_str(), 1);
    }
    void TearDown() override {
        if (m_bHadDataHome)
            setenv("XDG_DATA_HOME", m_strOldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // Saves one score from a store in strProgramDir and loads it again in a
    // second store; returns where it was kept.
    std::string SaveAndReload(const std::string& strProgramDir) {
        CHighScoreTable store;
        store.SetProgramDir(strProgramDir);
        store.LoadAll();
        HighScoreEntry entry;
        entry.m_strName = "Kept";
        entry.m_nScore = 12;
        store.InsertLocal(store.LocalPosition(entry.m_nScore), entry);
        EXPECT_TRUE(store.SaveLocalFile());

        CHighScoreTable reloaded;
        reloaded.SetProgramDir(strProgramDir);
        reloaded.LoadAll();
        EXPECT_EQ(reloaded.GetList(HighScoreList::Local)[0].m_strName, "Kept");
        return reloaded.GetLocalFilePath();
    }

    CTempDir m_dir;
    std::string m_strDataHome;
    std::string m_strOldDataHome;
    bool m_bHadDataHome = false;
};

TEST_F(HighScoreDataHomeTest, WritableProgramDirectoryKeepsTheFile) {
    EXPECT_EQ(SaveAndReload(m_dir.Path()), m_dir.Path() + "highscore.dat");
    EXPECT_FALSE(std::filesystem::exists(m_strDataHome));
}

TEST_F(HighScoreDataHomeTest, MissingProgramDirectoryFallsBackToTheDataHome) {
    const std::string strExpected = m_strDataHome + "/QV-Software/Pelltor/highscore.dat";
    // The program directory does not exist, so the save has to create the directories under the
    // data home.
    EXPECT_EQ(SaveAndReload(m_dir.Path() + "not-there/"), strExpected);
    EXPECT_TRUE(std::filesystem::is_regular_file(strExpected));
}

TEST_F(HighScoreDataHomeTest, ReadOnlyProgramDirectoryFallsBackToTheDataHome) {
    const std::string strProgramDir = m_dir.Path() + "installed/";
    ASSERT_EQ(::mkdir(strProgramDir.c_str(), 0555), 0);
    // A privileged user can write despite mode 0555, which would leave the fallback untested.
    if (::access(strProgramDir.c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user may write into read-only directories";
    EXPECT_EQ(SaveAndReload(strProgramDir), m_strDataHome + "/QV-Software/Pelltor/highscore.dat");
    EXPECT_EQ(FileCount(strProgramDir), 0u);
}

TEST_F(HighScoreDataHomeTest, DataHomeThatCannotBeCreatedFailsTheSave) {
    // A plain file at the data-home path keeps the directories from being made; the last check
    // shows the save does not replace it.
    WriteWholeFile(m_strDataHome, "a file where a directory should be");
    CHighScoreTable store;
    store.SetProgramDir(m_dir.Path() + "not-there/");
    store.LoadAll();
    EXPECT_FALSE(store.SaveLocalFile());
    EXPECT_EQ(ReadWholeFile(m_strDataHome), "a file where a directory should be");
}

} // namespace
