#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The hiragana and katakana charts of the kana pop-up ("kanaPopUp"): each built from its chart
// text the first time its tab opens, and kept for the rest of the run. A cell shows its kana
// with the rōmaji and speaks the kana when tapped.
class KanaController : public engine::Behaviour, public engine::Wiring {
  public:
    enum class KANA_TYPE { HIRAGANA = 0, KATAKANA = 1 };
    static constexpr int columns = 5;

    // One entry a cell, pair of lines by pair, field by field: the kana, a tab and the rōmaji,
    // or a single tab for an empty cell. A last line feed, carriage returns and a rōmaji line
    // shorter than its kana line are taken in stride.
    static std::vector<std::string> CreateKanaList(std::string_view textData);

    void SetupHiragana();
    void SetupKatakana();
    void FillOutChart(KANA_TYPE kanaType);

    // The chart texts (assets "kana/hiragana" and "kana/katakana" unless a test gives others).
    std::string hiraganaDataTextAsset;
    std::string katakanaDataTextAsset;
    engine::Wired<engine::Node> hiraganaParent{this, "hiraganaParent"};
    engine::Wired<engine::Node> katakanaParent{this, "katakanaParent"};
    bool hasHiraganaBeenSetThisGame = false;
    bool hasKatakanaBeenSetThisGame = false;
};

}  // namespace zorvane
