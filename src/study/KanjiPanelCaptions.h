#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// The kanji panel's captions that are built around a value, by lower-cased interface language.
class KanjiPanelCaptions {
  public:
    // The mnemonic site's button: literal L on site S.
    static std::string StorySiteLabel(std::string_view language, std::string_view literal,
                                      std::string_view site);
    // Suspended: until `date`; not: for `days`.
    static std::string SuspendCaption(std::string_view language, bool suspended,
                                      std::string_view date, int days);
    static std::string ExcludeCaption(std::string_view language, bool included);
};

}  // namespace zorvane
