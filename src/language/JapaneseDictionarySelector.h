#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/language/JapaneseWordControl.h"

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

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();

    static inline DictionarySwitchAction OnDictionarySwitched;

    engine::Ref<JapaneseWordControl> japaneseWordControl;
    SharedText standardAllWordsTextFile;
    SharedText commonAllWordsTextFile;

  private:
    void Switch(bool standard, bool force);
};

}  // namespace zorvane
