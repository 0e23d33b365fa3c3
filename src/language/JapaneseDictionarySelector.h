#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/language/JapaneseWordControl.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

using DictionarySwitchAction = engine::Event<>;

// Which word dictionary the player chose (standard or common), applied to the word tables for
// the current interface language.
class JapaneseDictionarySelector : public engine::Behaviour {
  public:
    static inline bool IS_DEBUG = false;
    static constexpr std::string_view prefsKey = "japanesedictionary";

    // Reads the two built-in all-words tables when the scene did not set them.
    void Awake() override;

    // Applies the stored choice with a forced switch.
    void Init();
    void SwitchToStandard(bool force);
    void SwitchToCommon(bool force);
    // The loaded word text is the standard file of the interface language.
    bool IsStandardUsed() const;
    // Init, then OnDictionarySwitched.
    void SwitchDictionaries(bool force);
    // SwitchDictionaries in three steps, so the files can be read and the dictionaries built
    // off the main thread: the stored choice (on the main thread), its texts read (anywhere),
    // then the texts and what was built from them put in force and OnDictionarySwitched raised
    // (on the main thread).
    struct Choice {
        std::string language;
        bool standard = true;
        bool companion = false;  // the English file beside another language's
        SharedText allWords;
    };
    Choice StoredChoice() const;
    static JapaneseWordControl::DictionarySources Read(const Choice& choice);
    void Install(const Choice& choice, const JapaneseWordControl::DictionarySources& sources,
                 JapaneseWordControl::Dictionaries built);

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();

    static inline DictionarySwitchAction OnDictionarySwitched;

    engine::Ref<JapaneseWordControl> japaneseWordControl;
    SharedText standardAllWordsTextFile;
    SharedText commonAllWordsTextFile;

  private:
    void Switch(bool standard, bool force);
    Choice ChoiceOf(bool standard) const;
    // The choice's texts set on the word control, and the choice stored.
    void Use(JapaneseWordControl& words, const Choice& choice,
             const JapaneseWordControl::DictionarySources& sources);
    struct InForce {
        SharedText words;
        bool standard = true;
    };
    InForce inForce;
};

}  // namespace zorvane
