/*
 * Posts a PNG and returns the outcome as log lines: the error alone, or a closing message, the
 * status and the reply text.
 */
#include "src/devtools/BinaryUploadTest.h"

#include "src/devtools/BlockingHttp.h"

#include <fmt/format.h>

namespace zorvane {

std::vector<std::string> BinaryUploadTest::UploadPNG(BlockingHttp& http, const std::string& baseUrl,
                                                     const std::vector<uint8_t>& png) {
    engine::MultipartForm form;
    form.AddText("file", "file");
    form.AddFile("file", png, "screenshot.png", "application/octet-stream");
    // The path is appended as it stands, so baseUrl must end with a slash.
    const engine::HttpResponse response = http.Send(
        engine::HttpRequest::Post(baseUrl + "app/zorvane/data/binarytest.php", std::move(form)));
    if (!response.Ok()) {
        return {response.error};
    }
    return {"Finished Uploading Screenshot", fmt::format("{}", response.status), response.Text()};
}

}  // namespace zorvane
