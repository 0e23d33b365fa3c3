#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <concepts>
#include <cstdint>
#include <functional>

namespace engine {

// The base of scripted components. Callbacks, in the order the engine calls them:
// - Awake: once, when the node is first active in the hierarchy (for a scene or template being
//   built, after the build returns, so every Awake of a scene runs before any Start);
// - OnEnable / OnDisable: every time the behaviour becomes (or stops being) enabled on a node
//   active in the hierarchy — SetActive, SetEnabled, reparenting and destruction all count;
// - Start: once, before the first Update the behaviour gets;
// - Update, LateUpdate: every frame while active and enabled;
// - OnDestroy: when the destruction takes effect (end of frame), if Awake ran;
// - OnApplicationQuit: at quit, on every behaviour.
// Routines stop when the node stops being active in the hierarchy or the behaviour is destroyed
// (SetEnabled(false) alone does not stop them). Delayed calls (Invoke) keep running while the
// behaviour is disabled or its node inactive, and stop when it is destroyed.
class Behaviour : public Component {
  public:
    using InvokeId = uint64_t;

    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. Refused (logged, empty handle) when the node
    // is not active in the hierarchy.
    template <class T>
    RoutineHandle StartRoutine(BasicRoutine<T> routine) {
        auto frame = routine.Release();
        return StartRoutineFrame(frame, frame.promise());
    }
    // Starts the routine a callable (a coroutine lambda) makes, keeping the callable alive as
    // long as the routine runs: a lambda's captures live in the lambda, not in its frame.
    template <class F>
    requires std::invocable<F&> RoutineHandle StartRoutine(F make) {
        return StartRoutine(KeepAlive(std::move(make)));
    }
    // Stops a routine this behaviour started; its frames are destroyed.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Calls fn after `delay` game seconds (never in the current frame).
    InvokeId Invoke(std::function<void()> fn, float delay);
    // Calls fn after `first` game seconds, then every `period` seconds.
    InvokeId InvokeRepeating(std::function<void()> fn, float first, float period);
    void CancelInvoke(InvokeId id);
    void CancelInvokes();
    bool IsInvoking() const;

  protected:
    Behaviour() = default;
    explicit Behaviour(uint32_t kinds) : Component(kinds) {}

  private:
    friend class Scene;

    template <class F>
    static Routine KeepAlive(F make) {
        co_await make();
    }

    RoutineHandle StartRoutineFrame(std::coroutine_handle<> frame, RoutinePromiseBase& promise);
    void Attached() final;
    void ActiveInHierarchyChanged() final;
    void TearDown() final;
    // Runs Awake when due, then OnEnable/OnDisable so that `live` matches IsActiveAndEnabled.
    void SyncLifecycle();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunApplicationQuit();

    bool isEnabled = true;
    bool awoken = false;
    bool awakePending = false;  // queued until the current build returns
    bool live = false;          // OnEnable ran and OnDisable has not since
    bool started = false;
    bool tornDown = false;
    bool hasRoutines = false;
    bool hasInvokes = false;
    size_t sceneSlot = SIZE_MAX;  // index in the scene's behaviour list
};

}  // namespace engine
