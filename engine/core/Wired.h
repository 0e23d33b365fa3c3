#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Wiring.h"

namespace engine {

// A Ref that a screen's template must set: it declares itself to its owner's Wiring, by name,
// so the wiring check reports it while it reads as none. It lives at a fixed place in its
// behaviour, hence no copies.
template <class T>
class Wired : public Ref<T> {
  public:
    Wired(Wiring* owner, const char* name) {
        owner->Declare(name, this, [](const void* field) {
            return static_cast<bool>(*static_cast<const Wired*>(field));
        });
    }
    Wired(const Wired&) = delete;
    Wired& operator=(const Wired&) = delete;
    Wired& operator=(const Ref<T>& ref) {
        Ref<T>::operator=(ref);
        return *this;
    }
};

}  // namespace engine
