/*
 * Tests how CHighScoreTable reads a server reply made of "key_index=value" pieces joined by &,
 * which fill the all-time and past-month lists and the information text. The escape tests compare
 * DecodeResponseEscapes with the pass-by-pass reference DecodeEscapesByPasses on hand-made,
 * exhaustive, random and mebibyte inputs. The text tests cover ComputeChecksum, BuildStats and
 * CleanQueryText, which together shape the fields an upload sends.
 */
#include "EscapeReference.h"
#include "highscore/EscapeDecoder.h"
#include "highscore/HighScoreTable.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// The row ParseResponse leaves at each index a reply does not set: a name numbered from 1, score
// 0, time 1 and acceleration 2.
HighScoreEntry EmptyRow(int nIndex) {
    HighScoreEntry entry;
    entry.m_strName = "Empty " + std::to_string(nIndex + 1);
    entry.m_nTime = 1;
    entry.m_nMouseAcc = 2;
    return entry;
}

// An Empty row with some fields changed.
struct ExpectedRow {
    HighScoreList m_list;
    int m_nIndex;
    HighScoreEntry m_entry;
};

// Applies pChange to a default row, so each expected row only lists the fields its reply sets.
ExpectedRow Row(HighScoreList list, int nIndex, void (*pChange)(HighScoreEntry&)) {
    HighScoreEntry entry = EmptyRow(nIndex);
    pChange(entry);
    return {list, nIndex, entry};
}

struct ParseCase {
    const char* pWhat;
    std::string strReply;
    std::vector<ExpectedRow> rows;
};

constexpr HighScoreList AllTime = HighScoreList::AllTime;
constexpr HighScoreList PastMonth = HighScoreList::PastMonth;

// Each reply is parsed into a store whose lists hold other rows; every row
// not listed must read "Empty %i".
TEST(HighScoreResponseTest, RepliesFillBothListsAsTheKeysSay) {
    // Index 1 fills row 0 and index 100 fills the last row; index 0, negative or non-numeric
    // indexes, digits followed by text, and anything past 100 are dropped, while name_02 still
    // counts. Keys are case-sensitive and a later piece overwrites an earlier one. Numbers take
    // their leading digits and clamp, so 99999999999 becomes INT32_MAX. An empty acceleration
    // gives 2 and "x" gives 0. Escapes are decoded before pieces are split, and %00 is removed.
    const std::vector<ParseCase> cases = {
        {"names and scores of both lists",
         "name_1=Ann&score_1=120&nameM_1=Bob",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "Ann", e.m_nScore = 120; }),
          Row(PastMonth, 0, [](HighScoreEntry& e) { e.m_strName = "Bob"; })}},
        {"every field",
         "name_2=N&score_2=5&date_2=May 01, 2024&comment_2=hi&time_2=77&mouseacc_2=6",
         {Row(AllTime, 1,
              [](HighScoreEntry& e) { e = {"N", 5, "May 01, 2024", "hi", 0, 77, 6}; })}},
        {"every past-month field",
         "nameM_3=N&scoreM_3=5&dateM_3=D&commentM_3=c&timeM_3=77&mouseaccM_3=0",
         {Row(PastMonth, 2, [](HighScoreEntry& e) { e = {"N", 5, "D", "c", 0, 77, 0}; })}},
        {"no index", "name=Ann", {}},
        {"index 0", "name_0=Ann", {}},
        {"negative index", "name_-1=Ann", {}},
        {"index not a number", "name_x1=Ann&name_ 1=Ann", {}},
        {"done marker", "qv_done=1", {}},
        {"no equals sign", "name_1&score_1", {}},
        {"unknown and wrongly cased keys", "Name_1=A&nameX_1=A&M_1=A&PELLTORINFO_1=A", {}},
        {"empty reply", "", {}},
        {"only separators", "&&&", {}},
        {"index with trailing text",
         "name_2x=Two&name_02=Zero",
         {Row(AllTime, 1, [](HighScoreEntry& e) { e.m_strName = "Zero"; })}},
        {"first underscore splits",
         "name_1_2=A&my_key_3=B",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "A"; })}},
        {"first equals sign splits",
         "name_1=a=b",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "a=b"; })}},
        {"later piece wins",
         "name_1=A&name_1=B",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "B"; })}},
        {"last position and beyond",
         "name_100=Last&nameM_100=LastM&name_101=X&scoreM_101=9&time_99999999999=1",
         {Row(AllTime, 99, [](HighScoreEntry& e) { e.m_strName = "Last"; }),
          Row(PastMonth, 99, [](HighScoreEntry& e) { e.m_strName = "LastM"; })}},
        {"empty mouse acceleration gives 2",
         "mouseacc_3=5&mouseacc_3=&mouseaccM_4=x",
         {Row(PastMonth, 3, [](HighScoreEntry& e) { e.m_nMouseAcc = 0; })}},
        {"numbers",
         "score_1=12abc&score_2=-7&score_3=+5&score_4=abc&score_5=&score_6=99999999999&score_7=-"
         "99999999999",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_nScore = 12; }),
          Row(AllTime, 1, [](HighScoreEntry& e) { e.m_nScore = -7; }),
          Row(AllTime, 2, [](HighScoreEntry& e) { e.m_nScore = 5; }),
          Row(AllTime, 3, [](HighScoreEntry& e) { e.m_nScore = 0; }),
          Row(AllTime, 4, [](HighScoreEntry& e) { e.m_nScore = 0; }),
          Row(AllTime, 5, [](HighScoreEntry& e) { e.m_nScore = INT32_MAX; }),
          Row(AllTime, 6, [](HighScoreEntry& e) { e.m_nScore = INT32_MIN; })}},
        {"times",
         "time_1=4294967295&time_2=2147483648&time_3=-1&time_4=&time_5=x",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_nTime = 4294967295u; }),
          Row(AllTime, 1, [](HighScoreEntry& e) { e.m_nTime = 2147483648u; }),
          Row(AllTime, 2, [](HighScoreEntry& e) { e.m_nTime = 4294967295u; }),
          Row(AllTime, 3, [](HighScoreEntry& e) { e.m_nTime = 0; }),
          Row(AllTime, 4, [](HighScoreEntry& e) { e.m_nTime = 0; })}},
        {"space escape",
         "name_1=A%20B",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "A B"; })}},
        {"uppercase escape stays",
         "name_1=A%2FB",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "A%2FB"; })}},
        {"code 0 disappears",
         "name_1=a%00b",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "ab"; })}},
        {"decoded ampersand splits",
         "comment_1=a%26b",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strComment = "a"; })}},
        {"decoded percent starts a later escape",
         "name_1=x%2541",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "xA"; })}},
        {"escaped key and separators",
         "%6eame_1=K%3d&%73core%5f1%3d9",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "K=", e.m_nScore = 9; })}},
        {"bytes above 127",
         "name_1=Zo%c3%ab",
         {Row(AllTime, 0, [](HighScoreEntry& e) { e.m_strName = "Zo\xC3\xAB"; })}},
    };
    for (const ParseCase& parseCase : cases) {
        SCOPED_TRACE(parseCase.pWhat);
        CHighScoreTable store;
        store.SetServerNotLoaded();
        // The stale rows must be gone after the next reply, so each ParseResponse resets both
        // lists before filling them.
        store.ParseResponse("name_5=Stale&nameM_6=Stale");
        store.ParseResponse(parseCase.strReply);
        for (const HighScoreList list : {AllTime, PastMonth}) {
            ASSERT_EQ(store.GetList(list).size(), 100u);
            for (int i = 0; i < 100; ++i) {
                HighScoreEntry expected = EmptyRow(i);
                for (const ExpectedRow& row : parseCase.rows) {
                    if (row.m_list == list && row.m_nIndex == i)
                        expected = row.m_entry;
                }
                EXPECT_EQ(store.GetList(list)[i], expected)
                    << (list == AllTime ? "all time " : "past month ") << i;
            }
        }
        // Without a PelltorInfo piece the information text stays empty.
        EXPECT_EQ(store.GetServerInfo(), "");
        EXPECT_FALSE(store.IsServerLoaded()) << "only a request sets the flag";
    }
}

TEST(HighScoreResponseTest, InformationTextIsReplacedOnlyByItsOwnPiece) {
    struct InfoCase {
        const char* pReply;
        const char* pInfo;
    };
    // Any PelltorInfo index from 1 up replaces the text, even 500 or an empty value, and the last
    // such piece wins; no index or index 0 leaves it unchanged.
    const InfoCase cases[] = {
        {"PelltorInfo_1=Hello there", "Hello there"},
        {"PelltorInfo_500=Far index", "Far index"},
        {"PelltorInfo_1=One&PelltorInfo_2=Two", "Two"},
        {"PelltorInfo_1=", ""},
        {"PelltorInfo=None&PelltorInfo_0=None&name_1=A", "Before"},
        {"", "Before"},
    };
    for (const InfoCase& infoCase : cases) {
        CHighScoreTable store;
        store.ParseResponse("PelltorInfo_1=Before");
        store.ParseResponse(infoCase.pReply);
        EXPECT_EQ(store.GetServerInfo(), infoCase.pInfo) << infoCase.pReply;
        // Other pieces in the same reply still fill the lists alongside the ignored info pieces.
        EXPECT_EQ(store.GetList(AllTime)[0].m_strName,
                  std::string(infoCase.pReply).find("name_1=A") == std::string::npos ? "Empty 1"
                                                                                     : "A");
    }
}

TEST(HighScoreResponseTest, ParsePairSplitsKeyIndexAndValue) {
    struct PairCase {
        const char* pPiece;
        const char* pKey;
        const char* pValue;
        int nIndex;
    };
    // The first = ends the key part and everything after it, more = signs included, is the value;
    // with no = both key and value are empty. Index digits are read up to the first non-digit and
    // clamp at INT_MAX.
    const PairCase cases[] = {
        {"name_1=Ann", "name", "Ann", 1},
        {"nameM_100=", "nameM", "", 100},
        {"name=Ann", "name", "Ann", 0},
        {"name", "", "", 0},
        {"", "", "", 0},
        {"=v", "", "v", 0},
        {"_7=v", "", "v", 7},
        {"qv_done=1", "qv_done", "1", 0},
        {"qv_done_5=1", "qv", "1", 0},
        {"a_b_3=x=y", "a", "x=y", 0},
        {"k_12ab=x", "k", "x", 12},
        {"k_-3=x", "k", "x", -3},
        {"k_99999999999=x", "k", "x", INT_MAX},
        {"k_1_=v", "k", "v", 1},
    };
    for (const PairCase& pairCase : cases) {
        const ResponsePair pair = CHighScoreTable::ParsePair(pairCase.pPiece);
        EXPECT_EQ(pair.m_strKey, pairCase.pKey) << pairCase.pPiece;
        EXPECT_EQ(pair.m_strValue, pairCase.pValue) << pairCase.pPiece;
        EXPECT_EQ(pair.m_nIndex, pairCase.nIndex) << pairCase.pPiece;
    }
}

// Hand-made inputs whose passes interact: a "%" made by pass 0x25, two
// bytes joined by the removal of code 0, a hex digit made by one pass that
// completes the escape of a later one.
TEST(HighScoreEscapeTest, PassOrderEffects) {
    struct DecodeCase {
        const char* pInput;
        const char* pOutput;
    };
    // %2541 gives A but %2521 gives %21, so whether a decoded % reaches a later escape depends on
    // the code involved. In %2%0041, removing %00 joins %2 and 41 into %241, which gives $ and 1.
    // A lone % or non-hex digits stay, and %ff yields the raw byte.
    const DecodeCase cases[] = {
        {"%2541", "A"},     {"%2521", "%21"},   {"%2525", "%25"},       {"%252541", "%2541"},
        {"%2%0041", "$1"},  {"%%0025", "%"},    {"%%2500", "%%00"},     {"%0%000", "%00"},
        {"%00%00", ""},     {"%6%2531", "a"},   {"%%3631", "c1"},       {"%3%2541", "%3A"},
        {"%", "%"},         {"%2", "%2"},       {"%g1", "%g1"},         {"%41%42", "AB"},
        {"%4%3161", "A61"}, {"%%32%35", "%25"}, {"%ff%fe", "\xFF\xFE"},
    };
    for (const DecodeCase& decodeCase : cases) {
        // Both functions must give the listed output, so a wrong expected value is caught against
        // the reference as well.
        EXPECT_EQ(DecodeEscapesByPasses(decodeCase.pInput), decodeCase.pOutput)
            << "reference: " << decodeCase.pInput;
        EXPECT_EQ(DecodeResponseEscapes(decodeCase.pInput), decodeCase.pOutput)
            << decodeCase.pInput;
    }
}

// Every string of up to five bytes over an alphabet rich in escape parts.
TEST(HighScoreEscapeTest, EqualsThePassesOnAllShortStrings) {
    // Seven symbols over lengths 0 to 5 give 1 + 7 + 49 + 343 + 2401 + 16807 = 19608 strings.
    constexpr std::string_view Alphabet = "%0256ax";
    std::vector<std::string> level = {""};
    size_t nCompared = 0;
    for (int nLength = 0; nLength <= 5; ++nLength) {
        std::vector<std::string> next;
        for (const std::string& strText : level) {
            // Each string is compared before it is extended; the length-6 strings built in the
            // last round are never compared.
            ASSERT_EQ(DecodeResponseEscapes(strText), DecodeEscapesByPasses(strText)) << strText;
            ++nCompared;
            for (const char c : Alphabet)
                next.push_back(strText + c);
        }
        level = std::move(next);
    }
    EXPECT_EQ(nCompared, 1u + 7 + 49 + 343 + 2401 + 16807);
}

// Random strings built from escape pieces, long enough for chains.
TEST(HighScoreEscapeTest, EqualsThePassesOnGeneratedStrings) {
    const std::vector<std::string> pieces = {"%",  "%2", "%25", "%00", "%0", "0",  "2",   "5",
                                             "a",  "f",  "1",   "4",   "6",  "3",  "%6",  "%3",
                                             "x",  "&",  "=",   "%41", "%7", "e",  "%ff", "%F",
                                             "%%", "b",  "c",   "9",   "%a", "%5", "%26", "\xC3"};
    // A fixed seed, so every run checks the same 10000 strings.
    std::mt19937 random(12345);
    std::uniform_int_distribution<size_t> pickPiece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> pickLength(1, 40);
    for (int nRound = 0; nRound < 10000; ++nRound) {
        std::string strText;
        for (int n = pickLength(random); n > 0; --n)
            strText += pieces[pickPiece(random)];
        ASSERT_EQ(DecodeResponseEscapes(strText), DecodeEscapesByPasses(strText)) << strText;
    }
}

TEST(HighScoreEscapeTest, EqualsThePassesOnAMebibyteReply) {
    std::string strReply;
    std::mt19937 random(99);
    std::uniform_int_distribution<int> pickCode(0, 255);
    while (strReply.size() < 1024 * 1024) {
        char szPiece[96];
        const int nCode = pickCode(random);
        // With nCode 65 the piece is name_65=a%41%25be%2%001&. Each %% in the format writes one %,
        // and the index runs from 0 to 100.
        std::snprintf(szPiece, sizeof szPiece, "name_%d=a%%%02x%%25%02x%%2%%00%x&", nCode % 101,
                      nCode, 255 - nCode, nCode % 16);
        strReply += szPiece;
    }
    EXPECT_EQ(DecodeResponseEscapes(strReply), DecodeEscapesByPasses(strReply));
}

TEST(HighScoreResponseTest, AMebibyteReplyIsParsed) {
    std::string strReply;
    int nLastForPosition1 = -1;
    for (int i = 0; strReply.size() < 1024 * 1024; ++i) {
        // Each piece sets position i % 100 + 1, and %2541 decodes to A, so a name reads "PA"
        // followed by i.
        strReply += "name_" + std::to_string(i % 100 + 1) + "=P%2541" + std::to_string(i) + "&";
        // Every i divisible by 100 rewrites position 1; only the last one must survive.
        if (i % 100 == 0)
            nLastForPosition1 = i;
    }
    CHighScoreTable store;
    store.ParseResponse(strReply);
    EXPECT_EQ(store.GetList(AllTime)[0].m_strName, "PA" + std::to_string(nLastForPosition1));
}

TEST(HighScoreTextTest, ChecksumIsTheProofValueOfTheUploadedFields) {
    struct ChecksumCase {
        HighScoreEntry entry;
        uint32_t nChecksum;
    };
    // Worked by hand: proof "A17", key "7": (65^55)*1 + (49^55)*2 + 0 = 130.
    // Proof FF "-1" "10", key "10": 0xCE*1 + 0x1D*2 + 0*3 + 1*4 + 1*5 = 273.
    const ChecksumCase cases[] = {
        {{"A", 1, "", "", 0, 7, 2}, 130},
        {{"\xFF", -1, "", "", 0, 10, 2}, 273},
    };
    for (const ChecksumCase& checksumCase : cases)
        EXPECT_EQ(CHighScoreTable::ComputeChecksum(checksumCase.entry), checksumCase.nChecksum)
            << checksumCase.entry.m_strName;

    // Every uploaded field counts.
    const HighScoreEntry base{"Ann", 40, "May 01, 2024", "hi", 0, 1700000000, 2};
    const uint32_t nBase = CHighScoreTable::ComputeChecksum(base);
    // Changing the comment or the date must change the sum, while the acceleration and the stored
    // checksum leave it as it was.
    HighScoreEntry changed = base;
    changed.m_strComment = "ho";
    EXPECT_NE(CHighScoreTable::ComputeChecksum(changed), nBase);
    changed = base;
    changed.m_strDate = "May 02, 2024";
    EXPECT_NE(CHighScoreTable::ComputeChecksum(changed), nBase);
    changed = base;
    changed.m_nMouseAcc = 5;
    changed.m_nChecksum = 77;
    EXPECT_EQ(CHighScoreTable::ComputeChecksum(changed), nBase) << "not part of the proof";
}

TEST(HighScoreTextTest, StatisticsText) {
    std::array<int, TargetKindCount> nThree{};
    std::array<int, TargetKindCount> nTwo{};
    nThree.fill(3);
    nTwo.fill(2);
    // Nine appeared(killed) pairs, then the next two arguments as a pair, then the last number.
    EXPECT_EQ(CHighScoreTable::BuildStats(nThree, nTwo, 4, 1, 40),
              "3(2)3(2)3(2)3(2)3(2)3(2)3(2)3(2)3(2)4(1)40");

    const std::array<int, TargetKindCount> nAppeared = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::array<int, TargetKindCount> nKilled = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::string strStats = CHighScoreTable::BuildStats(nAppeared, nKilled, 0, 0, 0);
    EXPECT_EQ(strStats, "1(0)2(1)3(2)4(3)5(4)6(5)7(6)8(7)9(8)0(0)0");
    // The tail comes from the three zero arguments.
    EXPECT_EQ(strStats.substr(strStats.size() - 5), "0(0)0");
}

TEST(HighScoreTextTest, CleanQueryTextTurnsBreakingBytesIntoSpaces) {
    struct CleanCase {
        std::string strIn;
        std::string strOut;
    };
    // |, &, ?, %, tab, newline, CR, 0x01 and NUL become spaces; UTF-8 bytes, +, space, = and ~
    // stay. The third input is ten bytes long, the tenth being the literal's closing NUL, hence
    // the two trailing spaces.
    const CleanCase cases[] = {
        {"Ann|Lee", "Ann Lee"},
        {"a&b?c%d", "a b c d"},
        {std::string("t\tn\nr\r\x01z\0", 10), "t n r  z  "},
        {"Zo\xC3\xAB+ =~", "Zo\xC3\xAB+ =~"},
        {"", ""},
    };
    for (const CleanCase& cleanCase : cases) {
        std::string strText = cleanCase.strIn;
        CHighScoreTable::CleanQueryText(strText);
        EXPECT_EQ(strText, cleanCase.strOut);
    }
}

} // namespace
