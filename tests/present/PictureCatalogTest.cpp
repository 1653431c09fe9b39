/*
 * Checks g_pictureCatalog, the table indexed by the Picture constants. Its file names must be
 * distinct, and only Background, StartScreen and TimeScale are stored without a colour key. Sample
 * indices, including the last frames of multi-frame ranges, must name the expected files.
 */
#include "present/PictureCatalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PictureCatalogTest, NamesAreUniqueAndOnlyTheFullPicturesAreOpaque) {
    std::set<std::string> names;
    for (int i = 0; i < Picture::Count; ++i) {
        const PictureFile& file = g_pictureCatalog[static_cast<std::size_t>(i)];
        names.insert(file.m_pszName);
        const bool bOpaque =
            i == Picture::Background || i == Picture::StartScreen || i == Picture::TimeScale;
        EXPECT_EQ(file.m_bColorKey, !bOpaque) << file.m_pszName;
    }
    // Duplicate names collapse in the set, so its size equals Picture::Count only when all names
    // differ.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(Picture::Count));
}

TEST(PictureCatalogTest, IndexesNameTheirFiles) {
    struct Case {
        int nIndex;
        const char* pszName;
    };
    // Offsets from a range's First constant reach its frames, so First + Frames - 1 is the range's
    // last entry.
    const Case cases[] = {
        {Picture::Background, "bkgnd.jpg"},
        {Picture::Aim, "aim.gif"},
        {Picture::Digit0 + 9, "no9.gif"},
        {Picture::SplashFirst + Picture::SplashFrames - 1, "spl_0015.gif"},
        {Picture::TargetFirst + 5, "Q. X..gif"},
        {Picture::TargetFirst + 7, "Hugo von Ek.gif"},
        {Picture::Bird, "LogoBird.gif"},
        {Picture::LabelShotsFired, "ShotsFired.gif"},
        {Picture::TimeScale, "timescale.jpg"},
        {Picture::BirdHitFirst + Picture::BirdHitFrames - 1, "Birdlogo_12.gif"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(g_pictureCatalog[static_cast<std::size_t>(c.nIndex)].m_pszName, c.pszName);
}

} // namespace
