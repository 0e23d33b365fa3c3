/*
 * Builds page and mail addresses from settings and hands them to the link opener; an unset address
 * becomes an empty string, which Open ignores, so callers need no check.
 */
#include "src/study/StudyLinks.h"

#include "engine/store/Settings.h"
#include "src/language/StringUtility.h"
#include "src/shell/LinkOpener.h"

namespace zorvane {

std::string StudyLinks::SiteUrl(const char* site, std::string_view path, std::string_view literal) {
    const std::string base = engine::Settings::Get(site);
    if (base.empty()) {
        return {};
    }
    // Only the literal is encoded: base and path go in as they are, so the path may carry a query
    // such as "?q=".
    return base + std::string(path) + StringUtility::MyEscapeURL(literal);
}

std::string StudyLinks::ProblemReportUrl(std::string_view subject, std::string_view body) {
    const std::string address = engine::Settings::Get(SUPPORT_MAIL);
    if (address.empty()) {
        return {};
    }
    return "mailto:" + address + "?subject=" + StringUtility::MyEscapeURL(subject) +
           "&body=" + StringUtility::MyEscapeURL(body);
}

void StudyLinks::Open(const std::string& url) {
    if (!url.empty()) {
        LinkOpener::Open(url);
    }
}

}  // namespace zorvane
