#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class BlockingHttp;

// Uploads a small level document under a random name and reads it back from the server's
// level folder.
class LevelUploadTest {
  public:
    // Six random upper-case letters or digits and ".xml".
    static std::string RandomLevelName();
    // The log lines of one upload; `pause` is the wait before the read-back.
    static std::vector<std::string> UploadLevel(BlockingHttp& http, const std::string& baseUrl,
                                                const std::string& fileName,
                                                std::chrono::milliseconds pause);
    // The read-back's verdict on a body: empty, the level's contents, or invalid.
    static std::vector<std::string> ReadBack(const std::string& fileName, const std::string& body);
};

}  // namespace zorvane
