#pragma once

#include <string>

namespace zorvane {

// The app's name and its outside links. The addresses are deployment values in settings.ini
// (section "links"); a link left empty there has no button.
struct Constants {
    static constexpr const char* GAME_NAME = "Zorvane";
    static constexpr const char* ASSETSTORE_URL = "links.rate";
    static constexpr const char* ONLINE_DOC_URL = "links.onlineDoc";
    static constexpr const char* CONTACT_URL = "links.contact";
    static constexpr const char* COMPANY_URL = "links.company";
    static constexpr const char* PATREON_URL = "links.patreon";
    static constexpr const char* DISCORD_URL = "links.discord";
    static constexpr const char* FACEBOOK_URL = "links.facebook";
    static constexpr const char* TWITTER_URL = "links.twitter";
    static constexpr const char* QUELLITH_URL = "links.quellith";
    static constexpr const char* LINKTREE_URL = "links.linktree";

    // The address configured for a link; empty when there is none.
    static std::string Url(const char* link);
    // The questions-and-answers page on the data server.
    static std::string FaqUrl();
};

}  // namespace zorvane
