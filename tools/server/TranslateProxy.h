#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Server;
}

namespace zorvane::server {

// A stand-in for the makers' translation proxy, served only with --test-scripts: the form's
// "key" and "payload" (multipart; also a multipart body sent under the url-encoded content type
// without a boundary, as the makers' tool declares it) answered in the translation service's
// form, each language's text being the payload marked with the language. A wrong key is refused
// and so is a payload over the service's 5,000 characters.
class TranslateProxy {
  public:
    static constexpr std::string_view path = "/loc/azuretranslate.php";
    static constexpr size_t maxPayloadCharacters = 5000;

    TranslateProxy(std::string key, std::vector<std::string> languages)
        : key(std::move(key)), languages(std::move(languages)) {}

    void AddRoutes(httplib::Server& http) const;
    // `[{"translations":[{"text":"<lang>: payload","to":"<lang>"}, ...]}]`
    std::string Reply(std::string_view payload) const;
    // The fields of a multipart body, its boundary read from its first line.
    static std::map<std::string, std::string> FieldsOf(std::string_view body);

  private:
    std::string key;
    std::vector<std::string> languages;
};

}  // namespace zorvane::server
