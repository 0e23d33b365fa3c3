#pragma once

#include "engine/core/Behaviour.h"

#include <span>
#include <string>
#include <vector>

namespace zorvane {

class StrokeOrderView;

// Stroke-order panels for one to several literals at once. Child k of the node is a group of
// k + 1 views, each a StrokeOrderView on a child of the group; one group shows at a time.
class GifTextureController : public engine::Behaviour {
  public:
    // Shows the group for this many literals and hands them to its views in order. No
    // literals, or more than there are groups, changes nothing.
    void ActivateGifTextures(std::span<const std::string> lits, bool isStandalone);
    // Shows the first group and leaves every view without a literal.
    void ResetGifTextures();

  private:
    void ShowOnly(size_t group);
    // The views of a group in the order of their nodes; a child without one is passed over.
    std::vector<StrokeOrderView*> Views(size_t group) const;
};

}  // namespace zorvane
