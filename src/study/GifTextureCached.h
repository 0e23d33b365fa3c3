#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/media/GifFrames.h"
#include "engine/net/HttpHandle.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "src/language/StrokeOrderView.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class Image;
}  // namespace engine

namespace zorvane {

// The stroke-order animation of one kanji on the image of its node. The GIF, named after the
// literal's code, is read from the cache folder or else downloaded from the game's web server
// and cached; it is decoded on the decoder's own thread and its frames loop at their delays in
// unscaled time, from the first one. A spinner shows meanwhile; the literal shows as text when
// the file cannot be had or decoded.
//
// A new literal stops the load of the old one (its request is cancelled, anything it still
// delivers is dropped) and, while the player is active, loads the new one at once. A file that
// does not decode is deleted from the cache and only that literal shows as text. Downloads are
// cached only when they decode.
class GifTextureCached : public engine::Behaviour, public engine::Wiring, public StrokeOrderView {
  public:
    bool isDebug = false;
    std::string kanjiLiteral;
    bool isStandalone = false;
    std::string literalHexAddress;
    std::string gifFileName;
    std::string m_GifFileNameOrUrl;
    engine::Wired<engine::Node> spinner{this, "spinner"};
    engine::Wired<engine::Text> backupText{this, "backupText"};
    engine::Font mainLiteralFont;
    engine::Font allLiteralFont;
    bool m_EnableAsyncLoading = true;
    float m_Speed = 1;
    float m_Timer = 0;
    int m_CurrentFrameIndex = -1;
    float m_CurrentDelay = 0;
    std::unique_ptr<engine::GifFrames> m_GifFrames;
    // The frames are painted into this one texture in order, each over the one before.
    std::shared_ptr<engine::Texture> m_Texture;

    // A stalled server must not keep the spinner up for ever.
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(5)};
    std::chrono::milliseconds downloadTimeout{std::chrono::seconds(15)};
    // Our files are a few tens of kilobytes.
    static constexpr std::uint64_t maxFileBytes = 1 << 20;
    // The client the downloads use; the game's own when not set.
    engine::HttpClient* client = nullptr;

    // The setting "server.strokeAnimationBaseUrl", ending in '/'.
    static std::string BaseURL();
    // "0" + the lower-case hexadecimal code of the literal's first UTF-16 unit + "_anim.gif".
    static std::string GifFileName(std::string_view literal);
    // Where the animation of that literal is cached.
    static std::filesystem::path CacheFile(std::string_view literal);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Shows nothing for the new literal until it loads.
    void UpdateLiteral(std::string lit, bool isKanjiStandalone) override;
    void ClearGifTexture() override;
    // Starts the loading routine unless this literal is loading or loaded already.
    void StartDownload();
    // The literal as text, in the font for a standalone kanji or for a kanji part.
    void EnableBackup();
    void CreateGifFrames(std::vector<std::uint8_t> glfStream);

  private:
    engine::Routine LoadingRoutine();
    engine::HttpClient& Client() const;
    void StopLoading();
    void ReleaseFrames();
    void ApplyFrame(int index);
    void KeepAspect(int width, int height);
    void Advance();
    void DecodingFailed();
    bool IsShowingSomething() const;
    engine::Image* RawImage() const;

    engine::RoutineHandle loading;
    engine::HttpHandle download;
};

// The player on a card of its own, for the kanji panel's stroke tab.
extern const engine::Template<GifTextureCached> StrokeAnimationTemplate;

}  // namespace zorvane
