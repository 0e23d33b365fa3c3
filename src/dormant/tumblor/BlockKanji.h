#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/language/Kanji.h"

#include <deque>
#include <string>
#include <string_view>

namespace zorvane {

// A kanji or component on a block of the falling-shape engine, shown on the block's label, with
// the count of blocks merged into it. Its first kanji is drawn at random, preset, or taken from
// a queue shared by all blocks, which is refilled with the shuffled immediate parts of a few
// random kanji so that blocks arrive as parts to put back together.
class BlockKanji : public engine::Behaviour {
  public:
    enum class KANJI_SETTING_TYPE { RANDOM = 0, QUEUE = 1, PRESET = 2 };
    enum class BLOCK_TYPE { SINGLE = 0, WORD = 1 };

    static inline int minIndex = 10;
    static inline int maxIndex = 50;

    std::string kanjiPreset;
    engine::Ref<engine::Text> textMesh;
    KANJI_SETTING_TYPE kanjiSettingType = KANJI_SETTING_TYPE::QUEUE;
    BLOCK_TYPE blockType = BLOCK_TYPE::SINGLE;

    const Kanji& kanji() const { return kanjiValue; }
    void SetKanji(int index);
    void SetKanji(std::string_view literal);
    void SetKanji(const Kanji& newKanji);
    void SetText();
    void SetRandomKanji();
    static int GetRandomIndex();
    static void AddToQueue(int numToAdd);
    static void AddToQueue(std::string_view literals);
    void SetFromQueue();
    int GetComponentCount() const { return componentCount; }
    // The count grows by the other block's count.
    void MergeComponent(const BlockKanji& newBlock);
    // Removes the shape that holds the block (the block alone when it stands right under the
    // block holder).
    void Destroy();
    std::string ToString() const;

    static std::deque<int>& indexQueue();
    static void ResetClassState();

    void Start() override;

  private:
    Kanji kanjiValue;
    int componentCount = 1;
};

}  // namespace zorvane
