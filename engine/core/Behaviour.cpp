/*
 * Turns changes of enabled state and node activity into lifecycle callbacks, and passes routines
 * and delayed calls on to the scene under this behaviour as owner. Attaching, SetEnabled and
 * hierarchy changes all end in SyncLifecycle, which compares the wanted state with `live` and
 * calls only what the difference requires. The scene later drives the Run methods, which check the
 * flags again because state may have changed since queueing. TearDown closes the cycle and blocks
 * further transitions.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// A throwing callback is logged; the frame goes on.
void Call(Behaviour& behaviour, void (Behaviour::*callback)(), const char* what) {
    try {
        (behaviour.*callback)();
    } catch (const std::exception& e) {
        LOG_ERROR(Behaviour, "{} on {} threw: {}", what, behaviour.node().name, e.what());
    } catch (...) {
        LOG_ERROR(Behaviour, "{} on {} threw", what, behaviour.node().name);
    }
}

}  // namespace

Behaviour::~Behaviour() {
    // Reached without TearDown only when a node is freed with its scene.
    Scene& scene = node().scene();
    // The flags spare behaviours that never used routines or delayed calls a search through the
    // scene's lists.
    if (hasRoutines) {
        scene.routines().StopAll(this);
    }
    if (hasInvokes) {
        scene.delayedCalls().CancelAll(this);
    }
    scene.Unregister(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (isEnabled != value) {
        isEnabled = value;
        SyncLifecycle();
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return isEnabled && node().ActiveInHierarchy();
}

void Behaviour::Attached() {
    node().scene().Register(*this);
    SyncLifecycle();
}

void Behaviour::ActiveInHierarchyChanged() {
    if (!node().ActiveInHierarchy()) {
        StopAllRoutines();
    }
    SyncLifecycle();
}

void Behaviour::SyncLifecycle() {
    if (tornDown) {
        return;
    }
    Scene& scene = node().scene();
    if (!awoken && node().ActiveInHierarchy()) {
        // Already queued, so activity changes during the build do not queue a second Awake.
        if (awakePending) {
            return;
        }
        if (scene.IsBuilding()) {
            scene.QueueAwake(*this);
            return;
        }
        // Set before the callback: Awake may itself change the enabled or active state and
        // re-enter this method, and must not run twice. An Awake that throws is not retried
        // either.
        awoken = true;
        Call(*this, &Behaviour::Awake, "Awake");
    }
    // Read after Awake, so a behaviour that disables itself there gets no OnEnable.
    const bool wanted = awoken && IsActiveAndEnabled();
    if (wanted && !live) {
        live = true;
        Call(*this, &Behaviour::OnEnable, "OnEnable");
        // A behaviour disabled and enabled again before its Start is queued again; RunStart checks
        // `started`, so Start still runs once.
        if (!started) {
            scene.QueueStart(*this);
        }
    } else if (!wanted && live) {
        live = false;
        Call(*this, &Behaviour::OnDisable, "OnDisable");
    }
}

void Behaviour::RunStart() {
    // The behaviour may have been disabled while queued. Start is then skipped with `started`
    // still false, and the next enable queues it again.
    if (!started && live) {
        started = true;
        Call(*this, &Behaviour::Start, "Start");
    }
}

void Behaviour::RunUpdate() {
    if (live && started) {
        Call(*this, &Behaviour::Update, "Update");
    }
}

void Behaviour::RunLateUpdate() {
    if (live && started) {
        Call(*this, &Behaviour::LateUpdate, "LateUpdate");
    }
}

void Behaviour::RunApplicationQuit() {
    Call(*this, &Behaviour::OnApplicationQuit, "OnApplicationQuit");
}

void Behaviour::TearDown() {
    // Comes first so that SetEnabled called from OnDisable or OnDestroy changes the flag without
    // triggering more callbacks.
    tornDown = true;
    StopAllRoutines();
    CancelInvokes();
    if (live) {
        live = false;
        Call(*this, &Behaviour::OnDisable, "OnDisable");
    }
    if (awoken) {
        Call(*this, &Behaviour::OnDestroy, "OnDestroy");
    }
}

RoutineHandle Behaviour::StartRoutineFrame(std::coroutine_handle<> frame,
                                           RoutinePromiseBase& promise) {
    if (!node().ActiveInHierarchy()) {
        LOG_WARNING(Behaviour, "routine not started: {} is inactive", node().name);
        // StartRoutine has released the frame from its routine object, so a refusal has to destroy
        // it here or it would leak.
        frame.destroy();
        return {};
    }
    // Set before Start, which runs the routine up to its first wait: a StopAllRoutines call made
    // in that stretch would otherwise do nothing.
    hasRoutines = true;
    return node().scene().routines().Start(this, frame, promise);
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    node().scene().routines().Stop(routine, this);
}

void Behaviour::StopAllRoutines() {
    if (hasRoutines) {
        node().scene().routines().StopAll(this);
    }
}

Behaviour::InvokeId Behaviour::Invoke(std::function<void()> fn, float delay) {
    hasInvokes = true;
    return node().scene().delayedCalls().Add(this, std::move(fn), delay, 0);
}

Behaviour::InvokeId Behaviour::InvokeRepeating(std::function<void()> fn, float first,
                                               float period) {
    if (period <= 0) {
        LOG_WARNING(Behaviour, "InvokeRepeating on {} needs a period above 0; calling once",
                    node().name);
    }
    hasInvokes = true;
    // A period of -2 is clamped to 0, which DelayedCalls treats as a single call.
    return node().scene().delayedCalls().Add(this, std::move(fn), first, std::max(period, 0.0f));
}

void Behaviour::CancelInvoke(InvokeId id) {
    node().scene().delayedCalls().Cancel(id);
}

void Behaviour::CancelInvokes() {
    if (hasInvokes) {
        node().scene().delayedCalls().CancelAll(this);
    }
}

bool Behaviour::IsInvoking() const {
    return hasInvokes && node().scene().delayedCalls().Has(this);
}

}  // namespace engine
