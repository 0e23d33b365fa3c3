/*
 * Speaks text through the engine's speech service. Awake starts the service, whose status comes
 * back to OnTTSInit; there the language slots are matched to locales by display name and the
 * requests that were waiting are spoken. Other requests go from TextToSpeech to TextToSpeechNow,
 * which prepares them and parks them if the service is not ready, and on to SpeakPrepared, which
 * picks locale, rate and volume. The slot tables and flags are static, while the waiting list
 * belongs to the instance.
 */
#include "src/shell/SpeechUtility.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Utf.h"
#include "engine/media/SpeechService.h"
#include "engine/store/Prefs.h"
#include "src/language/AsciiCase.h"
#include "src/language/Format.h"
#include "src/language/JapaneseString.h"
#include "src/language/LocalizationController.h"
#include "src/language/WhiteSpace.h"
#include "src/settings/SettingsMenu.h"

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

const bool registered =
    engine::ClassState::Register("SpeechUtility", &SpeechUtility::ResetClassState);

// Per slot, in slot order: its name in the log and the test on a voice's display name (equal
// to the text, or containing it in lower case).
struct SlotTest {
    std::string_view name;
    std::string_view text;
    // For a containing test the text must be in lower case, since only the voice's name is
    // lowered: "French (Canada)" becomes "french (canada)" and contains "french".
    bool contains;
};
// A row's position is also its index in slotIndex and slotLocale, which are read by casting a
// Slot, so the order must follow the enum: Japanese is 1 in both.
constexpr std::array<SlotTest, SpeechUtility::slotCount> kSlotTests = {{
    {"English", "English", false},
    {"Japanese", "Japanese", false},
    {"Spanish", "Spanish", false},
    {"French", "french", true},
    {"German", "German", false},
    {"Korean", "Korean", false},
    {"Portuguese", "portuguese", true},
    {"Russian", "Russian", false},
    {"MandarinChinese", "chinese", true},
    {"Arabic", "arabic", true},
    {"Indonesian", "indonesian", true},
}};

// The equality test takes the whole name and minds case: "German" passes, "German (Austria)" does
// not.
bool Passes(const SlotTest& test, const std::string& name) {
    return test.contains ? AsciiCase::ToLower(name).find(test.text) != std::string::npos
                         : name == test.text;
}

}  // namespace

void SpeechUtility::ResetClassState() {
    instance = nullptr;
    IS_DEBUG = false;
    _initializeError = false;
    _speechId = 0;
    slotIndex.fill(-1);
    slotLocale.fill({});
    _localeStrings.clear();
}

void SpeechUtility::Awake() {
    instance = this;
    // The array starts out filled with zeros, and 0 is a valid locale index, so it has to be set
    // to -1 before a lookup can trust it.
    slotIndex.fill(-1);
    // If the answer comes after this component is gone, the reference tests false and the status
    // is ignored.
    engine::Ref<SpeechUtility> self(this);
    engine::SpeechService::Current().Initialise([self](int status) {
        if (self) {
            self->OnTTSInit(std::to_string(status));
        }
    });
}

// Only the current instance clears the pointer, so destroying an older one leaves its successor in
// place.
void SpeechUtility::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Status -1 is a failure: the waiting requests are dropped, and the flag keeps later ones from
// piling up. Only 0 goes on to match voices. Other numbers, and text that does not parse, change
// nothing, so requests keep waiting.
void SpeechUtility::OnTTSInit(std::string_view message) {
    const std::optional<int32_t> status = Format::ParseInt(message);
    if (status == -1) {
        _initializeError = true;
        LOG_ERROR(SpeechUtility, "SPEECH INITIALIZATION ERROR");
        waiting.clear();
        return;
    }
    if (status != 0) {
        return;
    }
    engine::SpeechService& service = engine::SpeechService::Current();
    const std::vector<engine::SpeechLocale> locales = service.Locales();
    _localeStrings.clear();
    for (size_t i = 0; i < locales.size(); ++i) {
        if (IS_DEBUG) {
            LOG(SpeechUtility, "Available languages: {} - {}", locales[i].displayName,
                locales[i].languageCode);
        }
        _localeStrings.push_back(locales[i].displayName);
        // A locale goes to the first slot it passes, but a later locale replaces an earlier one in
        // the same slot. With "French (France)" at 3 and "French (Canada)" at 7, the French slot
        // ends up at 7.
        for (size_t slot = 0; slot < slotCount; ++slot) {
            if (Passes(kSlotTests[slot], locales[i].displayName)) {
                slotIndex[slot] = static_cast<int>(i);
                slotLocale[slot] = locales[i];
                if (IS_DEBUG) {
                    LOG(SpeechUtility, "{} index = {}", kSlotTests[slot].name, i);
                }
                break;
            }
        }
    }
    if (slotIndex[static_cast<size_t>(Slot::Japanese)] >= 0) {
        service.SetLanguage(slotLocale[static_cast<size_t>(Slot::Japanese)]);
    }
    // The list is emptied before the first request is spoken, so the loop walks its own copy and
    // keeps the order of arrival.
    for (Request& request : std::exchange(waiting, {})) {
        SpeakPrepared(std::move(request));
    }
}

void SpeechUtility::TextToSpeech(std::string_view textToRead, std::string_view language,
                                 bool useQueue) {
    if (IS_DEBUG) {
        LOG(SpeechUtility, "_Speech: {}; {}; useQueue? {}", textToRead, language, useQueue);
    }
    // Blank text, or no live component to speak it, ends the request here.
    if (instance && !WhiteSpace::Trim(textToRead).empty()) {
        instance->TextToSpeechNow(std::string(textToRead), std::string(language), useQueue);
    }
}

// Turns the interface language into a speech code, ignoring case. The first seven codes must match
// in full, while ZH, AR and ID may stand anywhere in the code; whatever is left is spoken as
// English. So "zh-Hans" gives "zh", but "fr-CA" matches no entry and gives "en".
void SpeechUtility::TextToSpeech(std::string_view textToRead, bool useQueue) {
    const std::string code = AsciiCase::ToUpper(LocalizationController::GetLanguage());
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> exact = {{{"SP", "es"},
                                                                                     {"ES", "es"},
                                                                                     {"FR", "fr"},
                                                                                     {"DE", "de"},
                                                                                     {"PT", "pt"},
                                                                                     {"RU", "ru"},
                                                                                     {"KO", "ko"}}};
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> contained = {
        {{"ZH", "zh"}, {"AR", "ar"}, {"ID", "id"}}};
    std::string_view language = "en";
    if (const auto found = std::find_if(exact.begin(), exact.end(),
                                        [&](const auto& entry) { return entry.first == code; });
        found != exact.end()) {
        language = found->second;
    } else if (const auto part = std::find_if(
                   contained.begin(), contained.end(),
                   [&](const auto& entry) { return code.find(entry.first) != std::string::npos; });
               part != contained.end()) {
        language = part->second;
    }
    TextToSpeech(textToRead, language, useQueue);
}

std::string SpeechUtility::PrepareJapanese(std::string_view text) {
    std::string kana = JapaneseString::toKatakana(text);
    // Stops are removed before the length is measured, so "カ." counts as one character and becomes
    // "カー".
    std::erase(kana, '.');
    // Measured in UTF-16 units because a single kana takes three bytes in UTF-8. Empty text has
    // length 0 and gets no mark.
    if (engine::Utf::Utf16Length(kana) == 1) {
        kana += "ー";
    }
    return kana;
}

// A stored rate above 1 falls back to 0.95 instead of being cut to 1, while a low one is raised to
// 0.75: 1.2 gives 0.95, 0.5 gives 0.75, and 1 stays 1. NaN needs the finite test, since it would
// pass the comparison with 1.
float SpeechUtility::SpeechRate() {
    float rate = engine::Prefs::GetFloat("androidSpeechRate", 0.95f);
    if (!std::isfinite(rate) || rate > 1) {
        rate = 0.95f;
    }
    return std::max(rate, 0.75f);
}

// Expects lower-case codes. Chinese, Arabic and Indonesian match by prefix and the others in full,
// so "zh-TW" finds a slot and "fr-CA" finds none.
std::optional<SpeechUtility::Slot> SpeechUtility::SlotFor(std::string_view language) {
    if (language == "en") {
        return Slot::English;
    }
    if (language == "ja" || language == "jp") {
        return Slot::Japanese;
    }
    if (language == "es" || language == "sp") {
        return Slot::Spanish;
    }
    constexpr std::array<std::pair<std::string_view, Slot>, 5> exact = {{{"fr", Slot::French},
                                                                         {"de", Slot::German},
                                                                         {"ko", Slot::Korean},
                                                                         {"pt", Slot::Portuguese},
                                                                         {"ru", Slot::Russian}}};
    for (const auto& [code, slot] : exact) {
        if (language == code) {
            return slot;
        }
    }
    constexpr std::array<std::pair<std::string_view, Slot>, 3> prefixed = {
        {{"zh", Slot::MandarinChinese}, {"ar", Slot::Arabic}, {"id", Slot::Indonesian}}};
    for (const auto& [prefix, slot] : prefixed) {
        if (language.starts_with(prefix)) {
            return slot;
        }
    }
    return std::nullopt;
}

void SpeechUtility::TextToSpeechNow(std::string rawTextToRead, std::string language,
                                    bool useQueue) {
    // Tested again because this method is public and can be called without going through
    // TextToSpeech.
    if (WhiteSpace::Trim(rawTextToRead).empty()) {
        return;
    }
    // Braced initialisers are evaluated from left to right, so language is compared with "ja"
    // before it is moved into the request.
    Request request{language == "ja" ? PrepareJapanese(rawTextToRead) : std::move(rawTextToRead),
                    std::move(language), useQueue};
    if (IS_DEBUG) {
        LOG(SpeechUtility, "_Speech: {}; {}", request.text, request.language);
    }
    if (!engine::SpeechService::Current().IsInitialised()) {
        // Spoken when the service reports itself ready; dropped if it cannot start.
        if (!_initializeError) {
            // At the limit of 16 the oldest request gives way, so the latest ones survive.
            if (waiting.size() == maxWaitingRequests) {
                waiting.erase(waiting.begin());
            }
            waiting.push_back(std::move(request));
        }
        return;
    }
    SpeakPrepared(std::move(request));
}

void SpeechUtility::SpeakPrepared(Request request) {
    // A reference into the request: only request.text is moved out below, so the language stays
    // readable.
    const std::string& language = request.language;
    const bool useQueue = request.useQueue;
    engine::SpeechService& service = engine::SpeechService::Current();
    service.SetSpeechRate(SpeechRate());
    if (_localeStrings.empty()) {
        return;
    }
    const std::optional<Slot> slot = SlotFor(language);
    // A language with no slot, or a slot for which no locale was found, is skipped silently,
    // before speech in progress is stopped.
    if (!slot || slotIndex[static_cast<size_t>(*slot)] < 0) {
        return;
    }
    // English replaces the stored rate set above with a fixed 1.
    if (*slot == Slot::English) {
        service.SetSpeechRate(1);
    }
    service.SetLanguage(slotLocale[static_cast<size_t>(*slot)]);
    if (!useQueue) {
        service.Stop();
    }
    const bool japanese = language == "ja";
    engine::SpeechService::Utterance utterance;
    utterance.text = std::move(request.text);
    utterance.queue = useQueue;
    utterance.volume =
        japanese ? SettingsMenu::GetJapaneseVolume() : SettingsMenu::GetUserLanguageVolume();
    utterance.id = "speech_" + std::to_string(++_speechId);
    // Captures nothing, so it can run after this component is gone.
    utterance.onDone = [](const std::string& id) {
        if (IS_DEBUG) {
            LOG(SpeechUtility, "Speech '{}' is complete.", id);
        }
    };
    service.Speak(std::move(utterance));
}

}  // namespace zorvane
