/*
 * Encodes fields as a form body and turns escaped text back into plain text. Escaping is left to
 * PercentEncoding; decoding is done here, byte by byte.
 */
#include "engine/net/UrlEncodedForm.h"

#include "engine/core/PercentEncoding.h"

#include <cctype>

namespace engine {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit; F and f are both 15.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

UrlEncodedForm& UrlEncodedForm::Add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string UrlEncodedForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields) {
        // A field writes at least its "=", so a non-empty body means one came before, even if its
        // name was empty.
        if (!body.empty()) {
            body += '&';
        }
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

std::string UrlEncodedForm::Escape(std::string_view text) {
    return PercentEncoding::Encode(text, "*-._", true);
}

// "+" is a space; "%" followed by anything but two hex digits stays as it is.
std::string UrlEncodedForm::Unescape(std::string_view text) {
    std::string plain;
    // Decoding never lengthens the text, so one reservation is enough.
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // For %2F this is 2 * 16 + 15 = 47, a slash.
            plain += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace engine
