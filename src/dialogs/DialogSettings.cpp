/*
 * Loads the HighScore dialog's credit texts from the [Server] section and the About box's texts
 * from the [About] section, one key per field.
 */
#include "dialogs/DialogSettings.h"

#include "framework/Profile.h"

namespace {

constexpr const char* ServerSection = "Server";
constexpr const char* AboutSection = "About";

// The field's current value, set by its default member initializer, is passed as the fallback. A
// missing key therefore leaves the default in place.
void Read(const CProfile& profile, const char* pszSection, const char* pszKey,
          std::string& strValue) {
    strValue = profile.GetString(pszSection, pszKey, strValue);
}

} // namespace

ServerCredits ReadServerCredits(const CProfile& profile) {
    ServerCredits credits;
    Read(profile, ServerSection, "Credit Product", credits.m_strProduct);
    Read(profile, ServerSection, "Credit Product URL", credits.m_strProductUrl);
    Read(profile, ServerSection, "Credit Site", credits.m_strSite);
    Read(profile, ServerSection, "Credit Site URL", credits.m_strSiteUrl);
    Read(profile, ServerSection, "Credit Notice", credits.m_strNotice);
    Read(profile, ServerSection, "Credit Author", credits.m_strAuthor);
    Read(profile, ServerSection, "Credit Author URL", credits.m_strAuthorUrl);
    return credits;
}

AboutTexts ReadAboutTexts(const CProfile& profile) {
    AboutTexts texts;
    Read(profile, AboutSection, "Second Title", texts.m_strSecondTitle);
    Read(profile, AboutSection, "Mail Address", texts.m_strMailAddress);
    Read(profile, AboutSection, "Homepage Text", texts.m_strHomepageText);
    Read(profile, AboutSection, "Homepage", texts.m_strHomepage);
    return texts;
}
