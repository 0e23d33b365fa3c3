/*
 * Stands in for an ad service by storing what it is asked and leaving each answer to an explicit
 * call. Initialize, Load and Show all overwrite one shared listener, so an answer goes to
 * whichever was passed last. CompleteInitialization, FinishLoad and FinishShow then call that
 * listener, or do nothing when it is gone.
 */
#pragma once

#include "engine/sys/Ads.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A backend for tests: it records the calls and answers only when the test says so.
class ScriptedAdsBackend : public AdsBackend {
  public:
    bool supported = true;
    bool initialized = false;
    std::string gameId;
    std::map<std::string, std::string> metaData;
    std::vector<std::string> loads;
    std::vector<std::string> shows;

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized; }
    // Leaves initialized unchanged: only CompleteInitialization sets it.
    void Initialize(const std::string& id, bool, std::weak_ptr<AdsListener> l) override {
        gameId = id;
        listener = std::move(l);
    }
    void SetMetaData(const std::string& category, const std::string& key,
                     const std::string& value) override {
        // Category "a" with key "b" is stored under "a.b"; setting it again replaces the value.
        metaData[category + "." + key] = value;
    }
    void Load(const std::string& placement, std::weak_ptr<AdsListener> l) override {
        loads.push_back(placement);
        listener = std::move(l);
    }
    void Show(const std::string& placement, std::weak_ptr<AdsListener> l) override {
        shows.push_back(placement);
        listener = std::move(l);
    }

    // The service's answers.
    void CompleteInitialization() {
        // Set before the callback, so a listener that asks IsInitialized from inside it gets true.
        initialized = true;
        if (auto l = listener.lock()) {
            l->OnInitializationComplete();
        }
    }
    void FinishLoad(const std::string& placement) {
        if (auto l = listener.lock()) {
            l->OnAdLoaded(placement);
        }
    }
    void FinishShow(const std::string& placement, AdShowCompletion state) {
        // The locked pointer keeps the listener alive across both calls, even if its owner lets go
        // during the first.
        if (auto l = listener.lock()) {
            l->OnShowStart(placement);
            l->OnShowComplete(placement, state);
        }
    }

  private:
    std::weak_ptr<AdsListener> listener;
};

}  // namespace engine
