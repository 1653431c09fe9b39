/*
 * Tests the local high-score list of CHighScoreTable: its file form, its defaults, and where new
 * scores go in it. The fixture tests point a table at a temporary program directory, call LoadAll,
 * then save and read the bytes back. The decode and cut tests call DecodeLocalList,
 * EncodeLocalList and CutText directly. A record is a length byte and the name, a length byte and
 * the date, then score, time and, in marked files only, mouse acceleration, each as four
 * little-endian bytes. The last fixture fills twenty known entries and checks LocalPosition,
 * InsertLocal and SetLocalName against them.
 */
#include "TempDir.h"
#include "highscore/HighScoreTable.h"
#include "highscore/LocalListFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Writes the lowest byte first, so 0x01020304 becomes the bytes 04 03 02 01.
void AppendLittleEndian(std::string& strOut, uint32_t nValue) {
    for (int i = 0; i < 4; ++i)
        strOut += static_cast<char>((nValue >> (8 * i)) & 0xFF);
}

// One record as the file layout gives it; the mouse acceleration only in
// marked files.
std::string RecordBytes(const std::string& strName, const std::string& strDate, int32_t nScore,
                        uint32_t nTime, std::optional<int32_t> nMouseAcc) {
    std::string strOut;
    // Each length is a single byte, so a test text must stay below 256 bytes to be framed as
    // written.
    strOut += static_cast<char>(strName.size());
    strOut += strName;
    strOut += static_cast<char>(strDate.size());
    strOut += strDate;
    // The score goes in as its bit pattern, so -1 becomes FF FF FF FF.
    AppendLittleEndian(strOut, static_cast<uint32_t>(nScore));
    AppendLittleEndian(strOut, nTime);
    // Without the acceleration a record has 10 framing bytes around its texts; with it, 14.
    if (nMouseAcc)
        AppendLittleEndian(strOut, static_cast<uint32_t>(*nMouseAcc));
    return strOut;
}

// Every entry gets the same 14-byte date, so record sizes in these tests depend only on the name.
HighScoreEntry Entry(const std::string& strName, int32_t nScore, uint32_t nTime = 1000,
                     int32_t nMouseAcc = 3) {
    HighScoreEntry entry;
    entry.m_strName = strName;
    entry.m_nScore = nScore;
    entry.m_strDate = "March 07, 2024";
    entry.m_nTime = nTime;
    entry.m_nMouseAcc = nMouseAcc;
    return entry;
}

// A store whose local file lies in its own temporary directory.
class HighScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.Path().empty());
        m_store.SetProgramDir(m_dir.Path());
        // The local file name is appended to the program directory with nothing in between, which
        // this assert pins down.
        ASSERT_EQ(m_store.GetLocalFilePath(), m_dir.Path() + "highscore.dat");
    }

    std::string FilePath() const { return m_store.GetLocalFilePath(); }
    // Returns a reference into m_store's list, so it sees later inserts and loads.
    const HighScoreEntry& Local(int i) const { return m_store.GetList(HighScoreList::Local)[i]; }

    // The defaults a first run gives: names numbered from 1, score 0, acceleration 2 and no date.
    void ExpectLocalDefaults() const {
        for (int i = 0; i < LocalListSize; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Local(i).m_strName, "Empty " + std::to_string(i + 1));
            EXPECT_EQ(Local(i).m_nScore, 0);
            EXPECT_EQ(Local(i).m_nMouseAcc, 2);
            EXPECT_EQ(Local(i).m_strDate, "");
        }
    }

    // Declared before m_store, so the directory outlives the table that writes into it.
    CTempDir m_dir;
    CHighScoreTable m_store;
};

TEST_F(HighScoreFileTest, FirstRunGivesDefaultsAndTheFirstSaveWritesAMarkedFile) {
    // The two clock reads bracket LoadAll, so default time stamps must fall between them.
    const auto nBefore = static_cast<uint32_t>(std::time(nullptr));
    m_store.LoadAll();
    const auto nAfter = static_cast<uint32_t>(std::time(nullptr));

    ExpectLocalDefaults();
    EXPECT_GE(Local(0).m_nTime, nBefore);
    EXPECT_LE(Local(19).m_nTime, nAfter);
    // With no server reply both server lists hold 100 placeholder rows with time 1 and
    // acceleration 2.
    for (const HighScoreList list : {HighScoreList::AllTime, HighScoreList::PastMonth}) {
        ASSERT_EQ(m_store.GetList(list).size(), 100u);
        for (const HighScoreEntry& entry : m_store.GetList(list)) {
            EXPECT_EQ(entry.m_strName, "- Not Loaded -");
            EXPECT_EQ(entry.m_nScore, 0);
            EXPECT_EQ(entry.m_nTime, 1u);
            EXPECT_EQ(entry.m_nMouseAcc, 2);
        }
    }
    EXPECT_FALSE(m_store.IsServerLoaded());
    EXPECT_EQ(m_store.GetServerInfo(), "");

    // With every score at 0, LocalPosition(40) is 0, so Ann goes to the top and "Empty 20" drops
    // off.
    m_store.InsertLocal(m_store.LocalPosition(40), Entry("Ann", 40));
    ASSERT_TRUE(m_store.SaveLocalFile());
    const std::string strBytes = ReadWholeFile(FilePath());
    ASSERT_FALSE(strBytes.empty());
    // 0x81 is above 128, so a loader reads it as the marker and not as a name length.
    EXPECT_EQ(static_cast<unsigned char>(strBytes[0]), 0x81);
    size_t nExpectedSize = 1;
    for (const HighScoreEntry& entry : m_store.GetList(HighScoreList::Local))
        nExpectedSize += 14 + entry.m_strName.size() + entry.m_strDate.size();
    EXPECT_EQ(strBytes.size(), nExpectedSize);
}

TEST_F(HighScoreFileTest, SavedListLoadsBackUnchanged) {
    m_store.LoadAll();
    // A 30-byte name, an empty name, and the extremes of each number.
    m_store.InsertLocal(0, Entry(std::string(30, 'n'), INT32_MAX, UINT32_MAX, 6));
    // Inserting at 1 and then at 2 after the insert at 0 keeps the three entries in the order
    // written; the empty name and the acceleration of -1 must also survive the round trip.
    m_store.InsertLocal(1, Entry("", 77, 0, 0));
    m_store.InsertLocal(2, Entry("Zoë", -5, 1234567890, -1));
    ASSERT_TRUE(m_store.SaveLocalFile());

    // A second table reads what the first wrote, so the equality covers every field of all 20
    // entries.
    CHighScoreTable reloaded;
    reloaded.SetProgramDir(m_dir.Path());
    reloaded.LoadAll();
    for (int i = 0; i < LocalListSize; ++i)
        EXPECT_EQ(reloaded.GetList(HighScoreList::Local)[i], Local(i)) << i;

    // The empty name is a single length byte 0 right after record 1.
    const std::string strBytes = ReadWholeFile(FilePath());
    // The marker, record 0's 14 fixed bytes, its 30-byte name and its date give the offset where
    // record 1 begins: 1 + 14 + 30 + 14 = 59.
    const size_t nRecord2 = 1 + 14 + 30 + Local(0).m_strDate.size();
    ASSERT_GT(strBytes.size(), nRecord2 + 1);
    EXPECT_EQ(strBytes[nRecord2], '\0');
    // Right after the zero name length comes record 1's date length byte.
    EXPECT_EQ(static_cast<size_t>(strBytes[nRecord2 + 1]), Local(1).m_strDate.size());
}

TEST_F(HighScoreFileTest, OldFileWithoutMarkerLoadsWithAccelerationZeroAndIsRewrittenMarked) {
    std::string strOld;
    // Each "Old n" name is 5 or 6 bytes long, so the first byte is not above 128 and the file
    // loads as unmarked.
    for (int i = 0; i < LocalListSize; ++i)
        strOld += RecordBytes("Old " + std::to_string(i), "May 02, 2003", 100 - i,
                              static_cast<uint32_t>(5000 + i), std::nullopt);
    WriteWholeFile(FilePath(), strOld);

    m_store.LoadAll();
    for (int i = 0; i < LocalListSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Local(i).m_strName, "Old " + std::to_string(i));
        EXPECT_EQ(Local(i).m_strDate, "May 02, 2003");
        EXPECT_EQ(Local(i).m_nScore, 100 - i);
        EXPECT_EQ(Local(i).m_nTime, static_cast<uint32_t>(5000 + i));
        // Unmarked records carry no acceleration, and the loader fills in 0.
        EXPECT_EQ(Local(i).m_nMouseAcc, 0);
    }

    // Saving always writes the marked form: the marker, then each record with a four-byte
    // acceleration of 0, byte for byte as built here.
    ASSERT_TRUE(m_store.SaveLocalFile());
    std::string strMarked(1, static_cast<char>(0x81));
    for (int i = 0; i < LocalListSize; ++i)
        strMarked += RecordBytes("Old " + std::to_string(i), "May 02, 2003", 100 - i,
                                 static_cast<uint32_t>(5000 + i), 0);
    EXPECT_EQ(ReadWholeFile(FilePath()), strMarked);
}

// Files that hold fewer than 20 complete records give the full set of
// defaults; extra bytes after the 20th record do not matter.
TEST_F(HighScoreFileTest, FilesOfEveryLengthLoadSafely) {
    // The reference file is the marker plus 20 records P0 to P19, with scores 50 down to 31 and
    // acceleration 4.
    std::string strFull(1, static_cast<char>(0x81));
    for (int i = 0; i < LocalListSize; ++i)
        strFull += RecordBytes("P" + std::to_string(i), "d", 50 - i, 9, 4);
    const size_t nRecord = strFull.size() / LocalListSize;

    struct FileCase {
        const char* pWhat;
        std::string strBytes;
        bool bLoads;
    };
    // In the name case the 0x7F length claims 127 bytes while only three follow; cutting 3 bytes
    // leaves one of the four acceleration bytes of record 20; the 40-byte case opens with 0xFF,
    // which reads as a marker.
    const std::vector<FileCase> cases = {
        {"empty file", "", false},
        {"marker only", strFull.substr(0, 1), false},
        {"19 complete records", strFull.substr(0, 1 + 19 * nRecord), false},
        {"last byte missing", strFull.substr(0, strFull.size() - 1), false},
        {"mouse acceleration of record 20 cut", strFull.substr(0, strFull.size() - 3), false},
        {"name longer than the file",
         std::string("\x81\x7f"
                     "abc",
                     5),
         false},
        {"only length bytes", std::string(40, '\xff'), false},
        {"20 complete records", strFull, true},
        {"garbage after record 20", strFull + std::string(5000, '\x93'), true},
    };
    for (const FileCase& fileCase : cases) {
        SCOPED_TRACE(fileCase.pWhat);
        WriteWholeFile(FilePath(), fileCase.strBytes);
        // A fresh table per case, so no case can see entries left by the one before.
        CHighScoreTable store;
        store.SetProgramDir(m_dir.Path());
        store.LoadAll();
        const HighScoreEntry& first = store.GetList(HighScoreList::Local)[0];
        const HighScoreEntry& last = store.GetList(HighScoreList::Local)[19];
        if (fileCase.bLoads) {
            EXPECT_EQ(first.m_strName, "P0");
            EXPECT_EQ(last.m_strName, "P19");
            // The last record's score is 50 - 19 = 31.
            EXPECT_EQ(last.m_nScore, 31);
            EXPECT_EQ(last.m_nMouseAcc, 4);
        } else {
            EXPECT_EQ(first.m_strName, "Empty 1");
            EXPECT_EQ(last.m_strName, "Empty 20");
            EXPECT_EQ(last.m_nScore, 0);
        }
    }
}

// Any first byte above 128 is a marker; 128 itself is a name length.
TEST(HighScoreDecodeTest, FirstByteDecidesTheForm) {
    // 0xC4 is above 128, so this data is read as marked even though it is not 0x81.
    std::string strMarked(1, static_cast<char>(0xC4));
    std::string strUnmarked;
    for (int i = 0; i < LocalListSize; ++i) {
        // A 128-byte first name puts 128 in the first byte, which must be read as a length and not
        // as a marker.
        const std::string strName = i == 0 ? std::string(128, 'L') : "x";
        strMarked += RecordBytes("x", "", i, 2, 5);
        strUnmarked += RecordBytes(strName, "", i, 2, std::nullopt);
    }
    LocalList list{};
    ASSERT_TRUE(DecodeLocalList(strMarked, list));
    EXPECT_EQ(list[0].m_strName, "x");
    EXPECT_EQ(list[19].m_nMouseAcc, 5);

    // The same list is decoded into again, so the unmarked result must overwrite the 5s left by
    // the marked decode with 0.
    ASSERT_TRUE(DecodeLocalList(strUnmarked, list));
    EXPECT_EQ(list[0].m_strName, std::string(128, 'L'));
    EXPECT_EQ(list[19].m_nScore, 19);
    EXPECT_EQ(list[19].m_nMouseAcc, 0);
}

// Long texts are cut to 127 bytes without splitting a character, and what
// is saved loads back as saved.
TEST(HighScoreCutTest, LongTextsAreCutAtACharacterBoundary) {
    struct CutCase {
        const char* pWhat;
        std::string strText;
        size_t nKept;
    };
    auto repeat = [](const std::string& strUnit, size_t nCount) {
        std::string strOut;
        for (size_t i = 0; i < nCount; ++i)
            strOut += strUnit;
        return strOut;
    };
    // At 127 bytes, 63 two-byte characters make 126 and the 64th would end at 128; 42 three-byte
    // characters make 126; 31 four-byte characters make 124; "a" plus 63 two-byte characters ends
    // exactly at 127.
    const std::vector<CutCase> cases = {
        {"127 ASCII bytes", std::string(127, 'a'), 127},
        {"200 ASCII bytes", std::string(200, 'a'), 127},
        {"two-byte characters", repeat("\xC3\xA9", 100), 126},
        {"three-byte characters", repeat("\xE2\x82\xAC", 50), 126},
        {"four-byte characters", repeat("\xF0\x9F\x98\x80", 40), 124},
        {"a two-byte character ending at byte 127", "a" + repeat("\xC3\xA9", 80), 127},
        {"not UTF-8", std::string(200, '\x80'), 127},
    };
    for (const CutCase& cutCase : cases) {
        SCOPED_TRACE(cutCase.pWhat);
        const std::string strCut = CutText(cutCase.strText, MaxStoredTextBytes);
        EXPECT_EQ(strCut, cutCase.strText.substr(0, cutCase.nKept));

        LocalList list{};
        list[7].m_strName = cutCase.strText;
        list[7].m_strDate = cutCase.strText;
        LocalList reloaded{};
        // Encoding applies the same cut to name and date, and decoding gives the cut text back;
        // entry 8 shows the cut does not disturb the record after it.
        ASSERT_TRUE(DecodeLocalList(EncodeLocalList(list), reloaded));
        EXPECT_EQ(reloaded[7].m_strName, strCut);
        EXPECT_EQ(reloaded[7].m_strDate, strCut);
        EXPECT_EQ(reloaded[8], list[8]);
    }
}

class HighScoreLocalListTest : public ::testing::Test {
protected:
    // Scores 100, 95, 90, 90, 80, 75, ... so that index 2 and 3 tie.
    void SetUp() override {
        m_store.SetLocalDefaults();
        // Inserting at 0 from index 19 downward leaves E0 at index 0 and E19 at 19, with times 100
        // + i; the twenty inserts push every default out.
        for (int i = LocalListSize - 1; i >= 0; --i)
            m_store.InsertLocal(0, Entry("E" + std::to_string(i), Score(i), 100 + i));
    }
    static int Score(int i) { return i == 3 ? 90 : 100 - 5 * i; }
    std::vector<HighScoreEntry> LocalCopy() const {
        const auto list = m_store.GetList(HighScoreList::Local);
        return {list.begin(), list.end()};
    }

    CHighScoreTable m_store;
};

TEST_F(HighScoreLocalListTest, PositionGoesBelowEqualScores) {
    struct PositionCase {
        int nScore;
        int nPosition;
    };
    // A score equal to one in the list goes below it: 100 lands at 1, and 90 lands at 4, past both
    // 90s. A score of 5 equals the last score and gets -1 because it would fall off the end.
    const PositionCase cases[] = {
        {1000, 0}, {101, 0}, {100, 1}, {96, 1}, {95, 2},  {90, 4},         {80, 5},
        {76, 5},   {6, 19},  {5, -1},  {0, -1}, {-7, -1}, {INT32_MIN, -1},
    };
    ASSERT_EQ(Score(19), 5);
    for (const PositionCase& positionCase : cases)
        EXPECT_EQ(m_store.LocalPosition(positionCase.nScore), positionCase.nPosition)
            << positionCase.nScore;

    // On the defaults every score is 0, so 1 takes the top and 0 finds no place.
    CHighScoreTable defaults;
    defaults.SetLocalDefaults();
    EXPECT_EQ(defaults.LocalPosition(1), 0);
    EXPECT_EQ(defaults.LocalPosition(0), -1);
}

TEST_F(HighScoreLocalListTest, InsertShiftsDownAndDropsTheLast) {
    for (const int nPosition : {0, 5, 19}) {
        SCOPED_TRACE(nPosition);
        // SetUp runs again so each position starts from the same twenty entries.
        SetUp();
        const std::vector<HighScoreEntry> before = LocalCopy();
        const HighScoreEntry added = Entry("New", 1, 42);
        m_store.InsertLocal(nPosition, added);
        const std::vector<HighScoreEntry> after = LocalCopy();
        for (int i = 0; i < LocalListSize; ++i) {
            if (i < nPosition)
                EXPECT_EQ(after[i], before[i]) << i;
            else if (i == nPosition)
                EXPECT_EQ(after[i], added);
            else
                EXPECT_EQ(after[i], before[i - 1]) << i;
        }
    }
}

TEST_F(HighScoreLocalListTest, InsertOfAnEntryOfTheListItself) {
    const HighScoreEntry moved = LocalCopy()[5];
    // The argument refers into the list being shifted. The expected result is the value it had
    // before the shift, now at 0, with the original moved from 5 to 6.
    m_store.InsertLocal(0, m_store.GetList(HighScoreList::Local)[5]);
    EXPECT_EQ(LocalCopy()[0], moved);
    EXPECT_EQ(LocalCopy()[6], moved);
}

TEST_F(HighScoreLocalListTest, SetLocalNameRenamesOneEntry) {
    const std::vector<HighScoreEntry> before = LocalCopy();
    m_store.SetLocalName(19, "Last");
    m_store.SetLocalName(0, "First");
    // Only the two touched names differ; scores, dates and times stay.
    std::vector<HighScoreEntry> expected = before;
    expected[19].m_strName = "Last";
    expected[0].m_strName = "First";
    EXPECT_EQ(LocalCopy(), expected);
}

TEST_F(HighScoreLocalListTest, PositionsOutsideTheListChangeNothing) {
    const std::vector<HighScoreEntry> before = LocalCopy();
    // Indexes below 0 or from 20 upward, including both int extremes, change nothing in either
    // call.
    for (const int nPosition : {-1, 20, INT32_MIN, INT32_MAX}) {
        m_store.InsertLocal(nPosition, Entry("Nobody", 999));
        m_store.SetLocalName(nPosition, "Nobody");
    }
    EXPECT_EQ(LocalCopy(), before);
}

} // namespace
