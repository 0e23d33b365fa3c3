#pragma once

#include <memory>
#include <string>

namespace engine {

enum class AdShowCompletion { Skipped, Completed, Unknown };

// What an advertising service reports back, always on the main thread.
class AdsListener {
  public:
    virtual ~AdsListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                  const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, AdShowCompletion state) = 0;
    virtual void OnShowFailure(const std::string& placement, const std::string& error,
                               const std::string& message) = 0;
};

// A rewarded-video advertising service. The listener is held weakly: one that is gone hears
// nothing.
class AdsBackend {
  public:
    virtual ~AdsBackend() = default;
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            std::weak_ptr<AdsListener> listener) = 0;
    virtual void SetMetaData(const std::string& category, const std::string& key,
                             const std::string& value) = 0;
    virtual void Load(const std::string& placement, std::weak_ptr<AdsListener> listener) = 0;
    virtual void Show(const std::string& placement, std::weak_ptr<AdsListener> listener) = 0;
};

// The service in use. The desktop has none: the default backend is unsupported, never
// initialises and never has an advertisement ready.
class Ads {
  public:
    static AdsBackend& Backend();
    // Null puts the unsupported backend back.
    static void SetBackend(std::shared_ptr<AdsBackend> backend);
    static void ResetClassState();
};

class UnsupportedAdsBackend : public AdsBackend {
  public:
    bool IsSupported() const override { return false; }
    bool IsInitialized() const override { return false; }
    void Initialize(const std::string&, bool, std::weak_ptr<AdsListener>) override {}
    void SetMetaData(const std::string&, const std::string&, const std::string&) override {}
    void Load(const std::string&, std::weak_ptr<AdsListener>) override {}
    void Show(const std::string&, std::weak_ptr<AdsListener>) override {}
};

}  // namespace engine
