#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane::server {

class DataServer;

// A stand-in for the makers' translation proxy, served only with --test-scripts: the form's
// "key" and "payload" (multipart; also a multipart body sent under the url-encoded content type
// without a boundary, as the makers' tool declares it) answered in the translation service's
// form, each language's text being the payload marked with the language. A wrong key is refused
// and so is a payload over the service's 5,000 characters.
class TranslateProxy {
  public:
    static constexpr std::string_view path = "/loc/azuretranslate.php";
    static constexpr size_t maxPayloadCharacters = 5000;
    static constexpr size_t maxBodyBytes = 64u << 10;

    TranslateProxy(std::string key, std::vector<std::string> languages)
        : key(std::move(key)), languages(std::move(languages)) {}

    void AddRoutes(DataServer& server) const;
    // `[{"translations":[{"text":"<lang>: payload","to":"<lang>"}, ...]}]`
    std::string Reply(std::string_view payload) const;

  private:
    std::string key;
    std::vector<std::string> languages;
};

}  // namespace zorvane::server
