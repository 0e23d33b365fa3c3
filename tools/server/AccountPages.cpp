/*
 * Builds complete HTML pages as strings, with the style sheet inside, so that a page needs no
 * further request. Message and ResetForm escape the outside text, put it into a fragment and hand
 * that to Page, which wraps it in the common frame. The functions keep no state.
 */
#include "tools/server/AccountPages.h"

#include <fmt/format.h>

namespace zorvane::server {
namespace {

// Escapes the title, which appears in the head and as the heading, but inserts `inner` as it is,
// so callers must escape what they put there. The doubled braces in the style are fmt's spelling
// of single ones.
std::string Page(std::string_view title, const std::string& inner) {
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>{0} - Zorvane</title><style>"
        "body{{font-family:sans-serif;background:#f4f1ea;color:#222;margin:0;padding:3em 1em}}"
        "main{{max-width:28em;margin:auto;background:#fff;border-radius:12px;padding:2em;"
        "box-shadow:0 2px 8px #0002}}h1{{font-size:1.5em;margin-top:0}}"
        "label{{display:block;margin:1em 0 .3em}}input{{width:100%;font-size:1.1em;padding:.4em;"
        "box-sizing:border-box}}button{{margin-top:1.2em;font-size:1.1em;padding:.5em 1.4em;"
        "background:#c0392b;color:#fff;border:0;border-radius:6px}}.notice{{color:#c0392b}}"
        "</style></head><body><main><h1>{0}</h1>{1}</main></body></html>\n",
        AccountPages::Escape(title), inner);
}

}  // namespace

// Goes through the text once, so the & of an entity it has just written is not escaped again;
// calling it twice on a text would do that. The quotes matter because ResetForm puts the code
// inside an attribute. Bytes of UTF-8 characters pass unchanged.
std::string AccountPages::Escape(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::string AccountPages::Message(std::string_view title, std::string_view text) {
    return Page(title, "<p id=\"message\">" + Escape(text) + "</p>");
}

// The form sends no "secure" field, and by that ResetFormPost knows to answer with a page. The
// minimum length here only helps the user early; the server checks it again. An empty notice
// leaves an empty paragraph.
std::string AccountPages::ResetForm(std::string_view code, std::string_view notice,
                                    int minPassword) {
    return Page("Choose a new password",
                fmt::format("<p class=\"notice\" id=\"notice\">{}</p>"
                            "<form method=\"post\" action=\"/account/reset-form\">"
                            "<input type=\"hidden\" name=\"code\" value=\"{}\">"
                            "<label for=\"password\">New password (at least {} characters)"
                            "</label><input type=\"password\" id=\"password\" name=\"password\" "
                            "minlength=\"{}\" required autocomplete=\"new-password\">"
                            "<button type=\"submit\" id=\"send\">Set password</button></form>",
                            Escape(notice), Escape(code), minPassword, minPassword));
}

}  // namespace zorvane::server
