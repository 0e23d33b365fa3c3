/*
 * Overrides one environment variable for a scope: the constructor copies the old value before it
 * applies the new one, and the destructor applies the copy.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace zvtest {

// Sets (or, given nullopt, unsets) an environment variable until the object goes away.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name(std::move(name)) {
        // The parameter called name has been moved from by now, so only this->name holds the text.
        if (const char* old = std::getenv(this->name.c_str())) {
            previous = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::string name;
    std::optional<std::string> previous;
};

}  // namespace zvtest
