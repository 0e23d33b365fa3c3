#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// A weak handle to a node or component: reads as none once its target is destroyed.
// Game code keeps Refs, never raw pointers, across frames.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) {
            life = target->LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    T* target = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace engine
