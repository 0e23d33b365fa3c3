#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/Text.h"
#include "src/study/model/LexigramScrollerData.h"

namespace zorvane {

// One row of a glossary list: the item's literal beside its readings and meanings, with the
// "new" mark when the row carries it. A tap opens the item in the detail block.
class GlossaryRow : public engine::RecyclingListRow, public engine::Wiring {
  public:
    static constexpr float HEIGHT = 200;
    static const engine::Template<GlossaryRow> Template;

    engine::Wired<engine::Text> literal{this, "literal"};
    engine::Wired<engine::Text> summary{this, "summary"};
    engine::Wired<engine::Node> newSash{this, "newSash"};

    // A row view of the list, recycled or made, showing the row.
    static GlossaryRow& In(engine::RecyclingList& scroller, const LexigramScrollerData& row);
    void Show(const LexigramScrollerData& row);
    void OnClick();

  private:
    JapaneseLexigram lexigram;
};

}  // namespace zorvane
