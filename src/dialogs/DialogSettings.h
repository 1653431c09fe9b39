#pragma once

#include <string>

class CProfile;

// The credit block of the HighScore dialog, shown with the server lists:
// "<product> at <site>" over "<notice> <author>", each link opening its
// target. Read from the section [Server] of the settings file.
struct ServerCredits {
    std::string m_strProduct = "Leaderboard";
    std::string m_strProductUrl = "http://localhost:8642/";
    std::string m_strSite = "localhost:8642";
    std::string m_strSiteUrl = "http://localhost:8642/";
    std::string m_strNotice = "Scores kept by";
    std::string m_strAuthor = "pelltor-scored";
    std::string m_strAuthorUrl = "http://localhost:8642/";
};

// The lines of the About box that describe where the game comes from. Read
// from the section [About] of the settings file. The mail link is left out
// while no mail address is set.
struct AboutTexts {
    std::string m_strSecondTitle = "A mouse shooting game for the Linux desktop";
    std::string m_strMailAddress;
    std::string m_strHomepageText = "The highscores of the score server running on this computer:";
    std::string m_strHomepage = "http://localhost:8642/";
};

// Each value missing from the profile keeps its default above.
ServerCredits ReadServerCredits(const CProfile& profile);
AboutTexts ReadAboutTexts(const CProfile& profile);
