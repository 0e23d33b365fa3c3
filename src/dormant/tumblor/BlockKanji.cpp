/*
 * Gives a falling block its kanji and tracks how many components it stands for. Start picks the
 * kanji at random, from a preset or from a queue of indexes that all blocks share, and then
 * derives the component count from it. Queue filling breaks random kanji into their parts, so
 * blocks that can be combined arrive near each other. The queue and the random range are
 * class-wide and outlive single blocks until ResetClassState.
 */
#include "src/dormant/tumblor/BlockKanji.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/dormant/tumblor/TumblorHost.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"

#include <fmt/format.h>

namespace zorvane {

namespace {
const bool resetRegistered =
    engine::ClassState::Register("BlockKanji", &BlockKanji::ResetClassState);
}

// Built at the first call, so it exists even for code that runs during static initialisation.
std::deque<int>& BlockKanji::indexQueue() {
    static std::deque<int> queue;
    return queue;
}

void BlockKanji::ResetClassState() {
    indexQueue().clear();
    minIndex = 10;
    maxIndex = 50;
}

void BlockKanji::SetKanji(int index) {
    SetKanji(Kanji(index));
}

void BlockKanji::SetKanji(std::string_view literal) {
    SetKanji(Kanji(literal));
}

void BlockKanji::SetKanji(const Kanji& newKanji) {
    kanjiValue = newKanji;
    SetText();
}

void BlockKanji::SetText() {
    // Without a label the kanji is still stored; only the display is skipped.
    if (engine::Text* label = textMesh.Get()) {
        label->text = kanjiValue.Literal();
    }
}

void BlockKanji::SetRandomKanji() {
    SetKanji(GetRandomIndex());
}

int BlockKanji::GetRandomIndex() {
    int index = 0;
    // Index 0 names no item and is drawn again, so the range must hold some other index or the
    // loop cannot end.
    while (index == 0) {
        index = engine::Random::Range(minIndex, maxIndex + 1);
    }
    return index;
}

// The number counts kanji, not entries: one with three parts adds three indexes, and one without
// parts adds itself.
void BlockKanji::AddToQueue(int numToAdd) {
    KanjiHand hand;
    for (int i = 0; i < numToAdd; ++i) {
        const Kanji kanji(GetRandomIndex());
        LOG(BlockKanji, "Added {} to Queue", kanji.Literal());
        KanjiHand parts = kanji.GetDealComponents();
        if (parts.Size() == 0) {
            parts.AddKanji(kanji);
        }
        parts.Shuffle();
        hand.AddHand(parts);
    }
    // Shuffling the whole hand mixes the parts of different kanji, so a set does not arrive in one
    // piece.
    hand.Shuffle();
    for (const Kanji& kanji : hand.Hand) {
        indexQueue().push_back(kanji.Index());
    }
}

// Unlike the random filling, this keeps the order of the hand and queues each kanji whole.
void BlockKanji::AddToQueue(std::string_view literals) {
    for (const Kanji& kanji : KanjiHand(literals).Hand) {
        LOG(BlockKanji, "Added {} to Queue", kanji.Literal());
        indexQueue().push_back(kanji.Index());
    }
}

// An entry that names no item (0, -44, or outside the index range) is dropped for a random one.
void BlockKanji::SetFromQueue() {
    std::deque<int>& queue = indexQueue();
    if (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        if (KanjiControl::IsValidIndex(index)) {
            SetKanji(index);
            LOG(BlockKanji, "Dropping {}", kanjiValue.Literal());
            return;
        }
    }
    SetRandomKanji();
}

void BlockKanji::MergeComponent(const BlockKanji& newBlock) {
    componentCount += newBlock.componentCount;
}

void BlockKanji::Destroy() {
    engine::Node* parent = node().parent();
    TumblorHost* host = TumblorHost::Current();
    // A block directly under the holder, or without a parent, is destroyed alone. Otherwise the
    // parent goes, taking the block with it; the holder itself must survive because other blocks
    // hang from it.
    const bool underHolder = !parent || (host && parent == host->BlockHolder());
    engine::Destroy(underHolder ? &node() : parent);
}

std::string BlockKanji::ToString() const {
    const engine::Vector3 at = node().position();
    return fmt::format("{}({},{})", kanjiValue.Literal(), at.x, at.y);
}

void BlockKanji::Start() {
    if (kanjiSettingType == KANJI_SETTING_TYPE::RANDOM) {
        SetRandomKanji();
    } else if (kanjiSettingType == KANJI_SETTING_TYPE::PRESET) {
        SetKanji(std::string_view(kanjiPreset));
    } else {
        // Refilled before an entry is taken, and at the back, so indexes queued earlier are still
        // used first.
        if (indexQueue().size() <= 2) {
            AddToQueue(engine::Random::Range(2, 6));
        }
        SetFromQueue();
    }
    // Runs after the kanji is set, since it reads it. A kanji without parts counts as 1, so
    // merging it still raises the sum.
    componentCount = std::max(1, kanjiValue.GetDealComponentCount());
}

}  // namespace zorvane
