/*
 * Builds a multipart form around a minimal level document, posts it, waits, then fetches the file
 * by name and judges what came back. Progress and errors are gathered as log lines and returned,
 * so a failed run shows how far it got. The requests run strictly in turn, as the read needs the
 * file to be stored first.
 */
#include "src/devtools/LevelUploadTest.h"

#include "src/devtools/BlockingHttp.h"
#include "src/devtools/DataText.h"

#include <random>
#include <thread>

namespace zorvane {

std::string LevelUploadTest::RandomLevelName() {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    // Both bounds are included, hence size minus one. Six picks from 36 characters give about 2.2
    // billion names, so a clash with an earlier upload is unlikely but not ruled out.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string name;
    for (int i = 0; i < 6; ++i) {
        name += alphabet[pick(device)];
    }
    return name + ".xml";
}

std::vector<std::string> LevelUploadTest::ReadBack(const std::string& fileName,
                                                   const std::string& body) {
    if (body.empty()) {
        return {"Level File " + fileName + " is Empty"};
    }
    // Looks just for the two tags anywhere in the body; it does not parse the document.
    if (DataText::Contains(body, "<level>") && DataText::Contains(body, "</level>")) {
        return {"Level File " + fileName + " Contents are: \n\n" + body,
                "Finished Uploading Level " + fileName};
    }
    return {"Level File " + fileName + " is Invalid"};
}

std::vector<std::string> LevelUploadTest::UploadLevel(BlockingHttp& http,
                                                      const std::string& baseUrl,
                                                      const std::string& fileName,
                                                      std::chrono::milliseconds pause) {
    static constexpr std::string_view level = "<level></level>";
    std::vector<std::string> log;
    engine::MultipartForm form;
    form.AddText("action", "level upload");
    form.AddText("file", "file");
    log.push_back("form created ");
    form.AddFile("file", std::span(reinterpret_cast<const uint8_t*>(level.data()), level.size()),
                 fileName, "text/xml");
    log.push_back("binary data added ");
    engine::HttpRequest upload =
        engine::HttpRequest::Post(baseUrl + "app/zorvane/data/LevelUpload.php", std::move(form));
    log.push_back("www created");
    const engine::HttpResponse uploaded = http.Send(std::move(upload));
    log.push_back("after yield w");
    // Stops before the read-back, leaving the error as the last line.
    if (!uploaded.Ok()) {
        log.push_back("error " + uploaded.error);
        return log;
    }
    // Blocks the calling thread for the whole pause.
    std::this_thread::sleep_for(pause);
    const engine::HttpResponse read =
        http.Send(engine::HttpRequest::Get(baseUrl + "app/zorvane/data/Levels/" + fileName));
    if (!read.Ok()) {
        log.push_back("error 2 " + read.error);
        return log;
    }
    for (std::string& line : ReadBack(fileName, read.Text())) {
        log.push_back(std::move(line));
    }
    return log;
}

}  // namespace zorvane
