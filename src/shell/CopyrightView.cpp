/*
 * Builds the line once at Start from the current year and the settings, leaving out the holder or
 * contact when its setting is empty.
 */
#include "src/shell/CopyrightView.h"

#include "engine/store/Settings.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>

namespace zorvane {

namespace {

int ThisYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // tm_year counts from 1900, so 125 means 2025; the year turns at midnight UTC, not local time.
    return fmt::gmtime(now).tm_year + 1900;
}

}  // namespace

std::string CopyrightView::CopyrightLine(int thisYear) {
    const std::string first = engine::Settings::Get("copyright.firstYear");
    int firstYear = thisYear;
    // On text that is not a number from_chars leaves firstYear alone, so an empty or unreadable
    // setting keeps this year and gives the single-year form. A first year in the future gives
    // that form too.
    std::from_chars(first.data(), first.data() + first.size(), firstYear);
    std::string line = firstYear < thisYear ? fmt::format("© {}–{}", firstYear, thisYear)
                                            : fmt::format("© {}", thisYear);
    if (const std::string holder = engine::Settings::Get("copyright.holder"); !holder.empty()) {
        line += " " + holder;
    }
    if (const std::string contact = engine::Settings::Get("copyright.contact"); !contact.empty()) {
        line += " · " + contact;
    }
    return line;
}

void CopyrightView::Start() {
    copyrightText->text = CopyrightLine(ThisYear());
}

}  // namespace zorvane
