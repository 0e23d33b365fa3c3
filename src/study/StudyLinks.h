#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// The outside pages and the problem-report mail of the detail panels. Their addresses are
// settings (section "links"); an address left empty gives "" here, and its button is hidden.
class StudyLinks {
  public:
    static constexpr const char* MNEMONIC_SITE = "links.mnemonicSite";
    static constexpr const char* MNEMONIC_SITE_NAME = "links.mnemonicSiteName";
    static constexpr const char* SECOND_MNEMONIC_SITE = "links.secondMnemonicSite";
    static constexpr const char* DICTIONARY = "links.dictionary";
    static constexpr const char* EXAMPLE_SENTENCES = "links.exampleSentences";
    static constexpr const char* SUPPORT_MAIL = "links.supportMail";

    // The site's base address, then `path`, then the literal percent-encoded.
    static std::string SiteUrl(const char* site, std::string_view path, std::string_view literal);
    // The mailto address with the subject and body percent-encoded.
    static std::string ProblemReportUrl(std::string_view subject, std::string_view body);
    // Opens a non-empty address through the shell's link opener.
    static void Open(const std::string& url);
};

}  // namespace zorvane
