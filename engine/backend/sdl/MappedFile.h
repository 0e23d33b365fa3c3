#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// A file's bytes mapped read-only into memory for as long as the object lives. Fonts read
// from it: a glyph read from an open file was a seek and a read each, tens a new text size.
class MappedFile {
  public:
    // Null when the file cannot be opened or mapped.
    static std::unique_ptr<MappedFile> Open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return bytes; }
    size_t size() const { return length; }

  private:
    MappedFile(void* bytes, size_t length) : bytes(bytes), length(length) {}
    void* bytes;
    size_t length;
};

}  // namespace engine
