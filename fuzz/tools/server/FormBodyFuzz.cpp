// The account service's request bodies: URL-encoded forms and the upload's multipart body
// whose boundary is its first line. Whatever is taken is clean text, each field once.
#include "tools/server/FormBody.h"

#include "engine/core/Utf.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using zorvane::server::FormBody;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto form = FormBody::Parse(body);
    if (!form) {
        return 0;
    }
    constexpr std::string_view required[] = {"email", "payload"};
    constexpr std::string_view optional[] = {"token"};
    if (const auto fields = form->Take(required, optional)) {
        for (const auto& [name, value] : *fields) {
            if (!engine::Utf::IsValid(value) || value.find('\0') != std::string::npos) {
                std::abort();
            }
        }
    }
    return 0;
}
