#pragma once

#include <filesystem>

namespace zvtest {

// A fresh folder under the system temporary folder, removed when the object goes away.
class TestHome {
  public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& Path() const { return path; }

  private:
    std::filesystem::path path;
};

// The source tree (for data/ and fixtures) and the build tree (for generated files).
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

}  // namespace zvtest
