#pragma once

#include "engine/media/GifFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

// The decoded frames of one GIF file, each the rectangle it changes (GifFrame), loaded at once or
// on a worker thread. Read it on the main thread only: a worker's frames arrive through
// MainThread, the first one alone while the state is InProgress, the rest with the end state.
class GifFrames {
  public:
    enum class LoadState { Idle, InProgress, Succeeded, Failed };

    GifFrames();
    ~GifFrames();
    GifFrames(const GifFrames&) = delete;
    GifFrames& operator=(const GifFrames&) = delete;

    // Replaces whatever was loaded or loading.
    void Load(std::vector<std::uint8_t> bytes);
    void LoadAsync(std::vector<std::uint8_t> bytes);

    LoadState State() const;
    // Known once the file has been read (0 before).
    int FrameCount() const;
    int DecodedCount() const;
    // Null unless that frame has been decoded.
    const GifFrame* Frame(int index) const;
    // Stops a running decode and releases every frame; the state goes back to Idle.
    void Dispose();

  private:
    struct Shared;
    using Update = std::function<void(Shared&)>;
    // Decodes every frame, handing each result over through deliver.
    static void Decode(const std::vector<std::uint8_t>& bytes, const Shared& target,
                       const std::function<void(Update)>& deliver);

    std::shared_ptr<Shared> shared;
    std::thread worker;
};

}  // namespace engine
