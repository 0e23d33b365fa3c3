/*
 * Turns what a round reports into plain text, so a test can compare a whole run of events with
 * expected strings. Each override builds one entry and passes it to Add, which appends it in call
 * order; Starting then picks out one kind of event by its first words.
 */
#pragma once

#include "src/grid/controller/round/RoundEvents.h"

#include <string>
#include <string_view>
#include <vector>

namespace zvtest {

// What the round told, one line per event, for a round played with no view.
class RecordingRoundEvents : public zorvane::RoundEvents {
  public:
    using KanjiBlockPtr = zorvane::KanjiBlockPtr;

    // A 休 made at (0,0) by absorbing one 木 reads "merged 休 at (0,0) +木 meter 1". The cell is the
    // mother's at the time of the call, and the bool is left out of the text.
    void Merged(const KanjiBlockPtr& mother, const zorvane::KanjiBlockList& absorbed,
                const zorvane::Kanji& kanji, bool, int meterIndex) override {
        std::string line = "merged " + kanji.Literal() + " at " + mother->gridPosition.ToString();
        for (const KanjiBlockPtr& block : absorbed) {
            line += " +" + block->kanji.Literal();
        }
        Add(line + " meter " + std::to_string(meterIndex));
    }
    void Cleared(const KanjiBlockPtr& block, bool isWordBlock) override {
        Add("cleared " + block->kanji.Literal() + (isWordBlock ? " word" : ""));
    }
    void TakenOut(const KanjiBlockPtr& block, bool) override {
        Add("taken out " + block->kanji.Literal());
    }
    void Points(int points, zorvane::GridPosition cell) override {
        Add("points " + std::to_string(points) + " at " + cell.ToString());
    }
    void Combo(int comboCounter) override { Add("combo " + std::to_string(comboCounter)); }
    // Shares its first word with "meter emptied", so Starting("meter") returns both kinds in their
    // common order.
    void MeterChanged(const zorvane::LimitMeter& meter, const zorvane::KanjiBlockList&) override {
        Add("meter " + std::to_string(meter.limitMeterHeight));
    }
    void MeterLocking(int from, int limit) override {
        Add("locking " + std::to_string(from) + "-" + std::to_string(limit));
    }
    void MeterEmptied() override { Add("meter emptied"); }
    // The text is kept as given, so a banner with a line break stays a single entry.
    void BreakAnnounced(std::string_view text) override { Add("break " + std::string(text)); }

    // The lines that start with `prefix`, in order.
    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.starts_with(prefix)) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::vector<std::string> lines;

  private:
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace zvtest
