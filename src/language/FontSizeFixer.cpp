/*
 * Lets a label size its own font for a frame and then pins the result, in a routine that shares
 * ownership of the label across its waits.
 */
#include "src/language/FontSizeFixer.h"

#include "engine/core/Node.h"

#include <utility>

namespace zorvane {
namespace {

engine::Routine FixFontSize(std::shared_ptr<FontSizeFixer::AutoSizingLabel> tmp) {
    co_await engine::EndOfFrame();
    // Read while automatic sizing is still on.
    const float chosen = tmp->FontSize();
    tmp->SetAutoSizing(false);
    co_await engine::EndOfFrame();
    tmp->SetFontSize(chosen);
}

}  // namespace

void FontSizeFixer::CheckFontSize(std::shared_ptr<AutoSizingLabel> tmp, engine::Behaviour& source) {
    if (!tmp || !source.node().ActiveInHierarchy()) {
        return;
    }
    tmp->SetAutoSizing(true);
    source.StartRoutine(FixFontSize(std::move(tmp)));
}

}  // namespace zorvane
