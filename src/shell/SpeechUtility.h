#pragma once

#include "engine/core/Behaviour.h"
#include "engine/media/SpeechLocale.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Every spoken text of the game: finds a voice per language when the speech service starts,
// prepares Japanese (spoken from kana), chooses voice, rate and volume, queues or interrupts.
// Requests made before the service is ready wait (a few at most) and are spoken when it is.
class SpeechUtility : public engine::Behaviour {
  public:
    enum class Slot {
        English,
        Japanese,
        Spanish,
        French,
        German,
        Korean,
        Portuguese,
        Russian,
        MandarinChinese,
        Arabic,
        Indonesian
    };
    static constexpr size_t slotCount = 11;
    static constexpr size_t maxWaitingRequests = 16;

    static inline SpeechUtility* instance = nullptr;
    static inline bool IS_DEBUG = false;
    static inline bool _initializeError = false;
    static inline int _speechId = 0;
    // Per slot: the index of its locale in the service's list (-1: none) and the locale.
    static inline std::array<int, slotCount> slotIndex{};
    static inline std::array<engine::SpeechLocale, slotCount> slotLocale{};
    static inline std::vector<std::string> _localeStrings;

    static void TextToSpeech(std::string_view textToRead, std::string_view language, bool useQueue);
    // In the interface language.
    static void TextToSpeech(std::string_view textToRead, bool useQueue);
    static void SetDebugMode(bool isOn) { IS_DEBUG = isOn; }
    // The text a Japanese ("ja") request speaks: katakana without full stops, one character
    // lengthened with "ー".
    static std::string PrepareJapanese(std::string_view text);
    static float SpeechRate();
    static void ResetClassState();

    void Awake() override;
    void OnDestroy() override;
    void OnTTSInit(std::string_view message);
    void TextToSpeechNow(std::string rawTextToRead, std::string language, bool useQueue);

  private:
    struct Request {
        std::string text;
        std::string language;
        bool useQueue;
    };
    static std::optional<Slot> SlotFor(std::string_view language);
    void SpeakPrepared(Request request);

    std::vector<Request> waiting;
};

}  // namespace zorvane
