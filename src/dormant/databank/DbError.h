#pragma once

#include <stdexcept>

namespace zorvane::DataBank {

// A failed statement, an unusable connection or a refused value of the database layer. It never
// leaves the layer's callers: the tools catch it and report its text.
class DbError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zorvane::DataBank
