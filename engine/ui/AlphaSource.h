#pragma once

namespace engine {

// A component whose alpha multiplies everything drawn on its node and below (a canvas group).
class AlphaSource {
  public:
    virtual ~AlphaSource() = default;
    virtual float Alpha() const = 0;
};

}  // namespace engine
