/*
 * Plays the stroke animation of a literal, with the literal itself as text when there is none to
 * play. A routine reads the GIF from the cache or downloads it, checks and stores it on a worker,
 * and hands the bytes to the frame decoder. Update then polls the decoder and paints frames onto
 * one texture by their delays. Changing the literal stops the load and drops the frames before
 * anything new starts, so no two animations mix.
 */
#include "src/study/GifTextureCached.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Utf.h"
#include "engine/media/GifDecoder.h"
#include "engine/net/HttpClient.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Paths.h"
#include "engine/store/Settings.h"
#include "engine/sys/SystemInfo.h"
#include "engine/sys/WorkerHop.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/AsciiCase.h"
#include "src/language/StringUtility.h"
#include "src/shell/Constants.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {
namespace {

// With no base URL set, the address is a bare file name and fails this test, so nothing is
// requested.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The game names itself; compression is left to the client to negotiate.
engine::HttpRequest AnimationRequest(std::string url, std::chrono::milliseconds connectTimeout,
                                     std::chrono::milliseconds timeout) {
    engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
    request.headers.Add("Accept", "*/*");
    request.headers.Add("User-Agent",
                        std::string(Constants::GAME_NAME) + "/" + engine::SystemInfo::AppVersion());
    request.connectTimeout = connectTimeout;
    request.timeout = timeout;
    // Bounds the memory a response can take, since the body is held whole.
    request.maxBodyBytes = GifTextureCached::maxFileBytes;
    return request;
}

// Only a file the decoder reads is worth keeping: an error page served as the file is not.
bool Decodes(const std::vector<std::uint8_t>& bytes) {
    return engine::GifDecoder::Open(bytes).has_value();
}

}  // namespace

std::string GifTextureCached::BaseURL() {
    std::string url = engine::Settings::Get("server.strokeAnimationBaseUrl");
    // An empty setting stays empty: a slash added to it would no longer mean that no server is
    // set.
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    return url;
}

std::string GifTextureCached::GifFileName(std::string_view literal) {
    // Built from the first unit of the literal alone. If GetHexCode gives "6C34" for 水, the name
    // is "06c34_anim.gif"; the cache and the server share it.
    return "0" + AsciiCase::ToLower(StringUtility::GetHexCode(engine::Utf::FirstUnit(literal))) +
           "_anim.gif";
}

std::filesystem::path GifTextureCached::CacheFile(std::string_view literal) {
    return engine::Paths::CacheDir() / GifFileName(literal);
}

engine::HttpClient& GifTextureCached::Client() const {
    // A client set on the player takes precedence over the shared default.
    return client ? *client : engine::HttpClient::Default();
}

engine::Image* GifTextureCached::RawImage() const {
    return node().GetComponent<engine::Image>();
}

void GifTextureCached::Start() {
    backupText->text.clear();
    // Where animations are not supported, the literal stands in and the component switches itself
    // off, so Update does no work.
    if (!StringUtility::IsValidOS()) {
        EnableBackup();
        SetEnabled(false);
        return;
    }
    StartDownload();
}

void GifTextureCached::OnEnable() {
    if (!StringUtility::IsValidOS()) {
        EnableBackup();
        SetEnabled(false);
        return;
    }
    // Text in the fallback means that loading this literal already failed, so showing the card
    // again does not retry by itself; UpdateLiteral clears the text and allows a new try.
    if (!IsShowingSomething() && backupText->text.empty()) {
        StartDownload();
    }
}

void GifTextureCached::OnDisable() {
    // Decoded frames are kept, so the animation goes on when the card is shown again; OnDestroy
    // frees them.
    StopLoading();
}

void GifTextureCached::OnDestroy() {
    StopLoading();
    ReleaseFrames();
}

bool GifTextureCached::IsShowingSomething() const {
    const engine::Image* image = RawImage();
    return image && image->texture;
}

void GifTextureCached::UpdateLiteral(std::string lit, bool isKanjiStandalone) {
    // Stopped before the literal changes, because a routine still running would deliver the old
    // literal's frames under the new one.
    StopLoading();
    ReleaseFrames();
    kanjiLiteral = std::move(lit);
    isStandalone = isKanjiStandalone;
    backupText->text.clear();
    // Each animation plays from its first frame.
    m_CurrentFrameIndex = -1;
    m_Timer = 0;
    m_CurrentDelay = 0;
    // On an inactive card the load waits for OnEnable, which finds neither a texture nor fallback
    // text and starts it.
    if (node().ActiveInHierarchy() && enabled()) {
        StartDownload();
    }
}

void GifTextureCached::ClearGifTexture() {
    // With an empty literal the routine goes straight to an empty fallback, so an active card
    // turns blank without a spinner.
    UpdateLiteral("", true);
}

void GifTextureCached::StartDownload() {
    // Start, OnEnable and UpdateLiteral can all get here; a load under way or frames already held
    // make a further call do nothing.
    if (loading.IsRunning() || m_GifFrames) {
        return;
    }
    loading = StartRoutine(LoadingRoutine());
}

void GifTextureCached::StopLoading() {
    if (loading.IsRunning()) {
        StopRoutine(loading);
    }
    loading = {};
    // Stopping the routine is not enough: the request has a handle of its own and is cancelled
    // through it.
    download.Cancel();
    download = {};
}

void GifTextureCached::EnableBackup() {
    backupText->settings.font = isStandalone ? mainLiteralFont : allLiteralFont;
    backupText->text = kanjiLiteral;
    backupText->node().SetActive(true);
    spinner->SetActive(false);
}

engine::Routine GifTextureCached::LoadingRoutine() {
    // An empty literal has no first unit to name a file by.
    if (kanjiLiteral.empty()) {
        EnableBackup();
        co_return;
    }
    literalHexAddress = StringUtility::GetHexCode(engine::Utf::FirstUnit(kanjiLiteral));
    spinner->SetActive(true);
    backupText->node().SetActive(false);
    gifFileName = GifFileName(kanjiLiteral);
    m_GifFileNameOrUrl = BaseURL() + gifFileName;
    const std::filesystem::path cacheFile = CacheFile(kanjiLiteral);
    std::vector<std::uint8_t> stream;
    // A cached file skips the network and the trial decode; if it turns out bad, DecodingFailed
    // removes it.
    if (const std::optional<std::string> cached = engine::AtomicFile::Read(cacheFile)) {
        stream.assign(cached->begin(), cached->end());
    } else if (IsWebAddress(m_GifFileNameOrUrl)) {
        engine::HttpFetch fetch =
            Client().Fetch(AnimationRequest(m_GifFileNameOrUrl, connectTimeout, downloadTimeout));
        // Held while the response is awaited so that StopLoading can cancel it, and cleared as
        // soon as the wait ends.
        download = fetch.handle;
        engine::HttpResponse response = co_await fetch;
        download = {};
        bool kept = false;
        // The trial decode and the disk write run off the main thread to keep frames smooth. Up to
        // ToMain the code must touch locals alone, not nodes or members.
        co_await engine::ToWorker();
        const bool usable = response.Ok() && Decodes(response.body);
        if (usable) {
            kept = engine::AtomicFile::Write(
                cacheFile,
                {reinterpret_cast<const char*>(response.body.data()), response.body.size()});
        }
        co_await engine::ToMain();
        // The body is moved out after the write is done. A failed write costs just the caching:
        // the animation still plays this time.
        if (usable) {
            stream = std::move(response.body);
            if (!kept) {
                LOG_WARNING(GifTextureCached, "{} could not be cached", gifFileName);
            }
        } else {
            LOG_WARNING(GifTextureCached, "{}: {}", gifFileName,
                        response.Ok() ? "not an animation" : response.error);
        }
    }
    // One exit for several cases: no server set, a failed request, or a body that does not decode.
    if (stream.empty()) {
        EnableBackup();
        co_return;
    }
    // The spinner stays on here; Update turns it off once the decoder reports success or failure.
    CreateGifFrames(std::move(stream));
}

void GifTextureCached::CreateGifFrames(std::vector<std::uint8_t> glfStream) {
    ReleaseFrames();
    m_GifFrames = std::make_unique<engine::GifFrames>();
    if (m_EnableAsyncLoading) {
        m_GifFrames->LoadAsync(std::move(glfStream));
    } else {
        m_GifFrames->Load(std::move(glfStream));
    }
    if (isDebug) {
        LOG(GifTextureCached, "decoding {}", gifFileName);
    }
}

void GifTextureCached::ReleaseFrames() {
    m_GifFrames.reset();
    m_Texture.reset();
    if (engine::Image* image = RawImage()) {
        // The image is cleared too, so that IsShowingSomething turns false and a later OnEnable
        // can load again.
        image->texture = nullptr;
    }
}

void GifTextureCached::Update() {
    if (!m_GifFrames) {
        return;
    }
    switch (m_GifFrames->State()) {
        case engine::GifFrames::LoadState::Succeeded:
            spinner->SetActive(false);
            Advance();
            break;
        case engine::GifFrames::LoadState::InProgress:
            // The first frame shows while the rest decode.
            if (m_CurrentFrameIndex == -1 && m_GifFrames->DecodedCount() > 0) {
                // The index leaves -1 here, so this happens once; playback waits until decoding is
                // complete.
                ApplyFrame(0);
            }
            break;
        case engine::GifFrames::LoadState::Idle:
            break;
        case engine::GifFrames::LoadState::Failed:
            DecodingFailed();
            break;
    }
}

// At most one frame a display frame, in unscaled time, so a paused game still animates.
void GifTextureCached::Advance() {
    // Reached when decoding finished before any frame was shown; the first frame then starts with
    // the timer at 0.
    if (m_CurrentFrameIndex == -1) {
        ApplyFrame(0);
        return;
    }
    m_Timer += engine::Time::unscaledDeltaTime * m_Speed;
    if (m_Timer >= m_CurrentDelay) {
        // The delay is subtracted, not the timer zeroed, so the excess carries over: 0.09 plus
        // 0.02 against a delay of 0.1 leaves 0.01 for the next frame.
        m_Timer -= m_CurrentDelay;
        ApplyFrame((m_CurrentFrameIndex + 1) % m_GifFrames->FrameCount());
    }
}

// Only this literal's file is bad: it goes from the cache, so the next showing fetches it anew,
// and the player stays ready for the next literal.
void GifTextureCached::DecodingFailed() {
    LOG_WARNING(GifTextureCached, "{} does not decode", gifFileName);
    // Dropping the frames also ends the Failed state, which Update would otherwise handle again on
    // every frame.
    ReleaseFrames();
    std::error_code ignored;
    // The error code overload does not throw, and a file that was never cached is no problem.
    std::filesystem::remove(CacheFile(kanjiLiteral), ignored);
    EnableBackup();
}

// Frames are shown in order (the first after the last), so painting each one's changes over the
// texture gives its whole picture.
void GifTextureCached::ApplyFrame(int index) {
    const engine::GifFrame* frame = m_GifFrames->Frame(index);
    engine::Image* image = RawImage();
    // The index stays unchanged on this exit, so the same frame is tried again later.
    if (!frame || !image) {
        return;
    }
    m_CurrentFrameIndex = index;
    m_CurrentDelay = frame->delay;
    if (!m_Texture) {
        // Made once per animation, at the first frame shown; later frames paint their rectangles
        // into it, and the box is fitted just this once.
        m_Texture = engine::Texture::Create(frame->width, frame->height, {});
        KeepAspect(frame->width, frame->height);
    }
    const engine::GifFrame::Rect& r = frame->rect;
    m_Texture->PaintRgbaBytes(r.x, r.y, r.width, r.height, frame->pixels);
    image->texture = m_Texture;
}

// The box keeps the picture's aspect, narrowed along the longer side.
void GifTextureCached::KeepAspect(int width, int height) {
    auto* rect = node().GetComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    const engine::Vector2 box = rect->size();
    using Axis = engine::RectTransform::Axis;
    // Cross-multiplied to compare the aspects without dividing. A 400 × 200 picture in a 480 × 480
    // box gives 96000 against 192000, so the height becomes 480 × 200 / 400 = 240. Equal products
    // leave the box as it is.
    if (box.x * float(height) > box.y * float(width)) {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, box.y * float(width) / float(height));
    } else if (box.x * float(height) < box.y * float(width)) {
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, box.x * float(height) / float(width));
    }
}

// The animation on a white card in every theme, like the files' own paper, with the fallback
// literal in their ink.
const engine::Template<GifTextureCached> StrokeAnimationTemplate =
    [](engine::Node& parent) -> GifTextureCached& {
    using namespace engine;
    UiBuilder ui;
    auto card = ui.Image(parent, "StrokeAnimation", nullptr).Size({480, 480});
    GifTextureCached& player = card.Add<GifTextureCached>();
    // EnableBackup picks between these two fonts, so both must be set before the player can fall
    // back.
    player.mainLiteralFont = FontLibrary::Shared().Role(FontRole::Kanji);
    player.allLiteralFont = FontLibrary::Shared().Role(FontRole::AllLiteral);
    const Color ink{0.16f, 0.16f, 0.18f, 1};
    TextStyle centred = ui.theme().title.Centred().Coloured(ink);
    centred.settings.verticalAlign = TextVerticalAlign::Middle;
    auto spinner = ui.Label(card, "Spinner", UiText::Verbatim("…"), centred).Stretch();
    // The player switches this node on and off without a null check, so a template has to provide
    // it, as it does the fallback text.
    player.spinner = Ref<Node>(spinner.node());
    ui.Label(card, "BackupText", UiText::Verbatim(""), centred.Sized(300))
        .Stretch()
        .Into(player.backupText);
    return player;
};

namespace {
// Kept after the template's definition, so that the template is initialised before it is
// registered.
const bool templateRegistered =
    engine::TemplateRegistry::Register("stroke animation", StrokeAnimationTemplate);
}

}  // namespace zorvane
