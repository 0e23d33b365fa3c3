#pragma once

#include <string>
#include <vector>

namespace engine {

// The references a screen's behaviour needs its template to set. Fields declared as
// `Wired<Slider> volume{this, "volume"};` list themselves here when the behaviour is made, so
// the wiring check sees every reference the class has without a second list to keep up.
class Wiring {
  public:
    Wiring() = default;
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;

    // Called by each Wired field; `isSet` reads the field at `field`.
    void Declare(const char* name, const void* field, bool (*isSet)(const void*));
    // The names of the declared references that read as none, in declaration order.
    std::vector<std::string> UnsetReferences() const;

  protected:
    ~Wiring() = default;

  private:
    struct Entry {
        const char* name;
        const void* field;
        bool (*isSet)(const void*);
    };
    std::vector<Entry> entries;
};

}  // namespace engine
