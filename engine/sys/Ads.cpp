/*
 * Holds one process-wide advertising backend that is never null: setting none, as the class-state
 * reset does, installs the unsupported one.
 */
#include "engine/sys/Ads.h"

#include "engine/core/ClassState.h"

namespace engine {

namespace {

std::shared_ptr<AdsBackend>& Current() {
    static std::shared_ptr<AdsBackend> backend = std::make_shared<UnsupportedAdsBackend>();
    return backend;
}

const bool registered = ClassState::Register("Ads", &Ads::ResetClassState);

}  // namespace

// The reference dangles once SetBackend replaces the backend, unless someone else still owns it.
AdsBackend& Ads::Backend() {
    return *Current();
}

void Ads::SetBackend(std::shared_ptr<AdsBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<UnsupportedAdsBackend>();
}

void Ads::ResetClassState() {
    SetBackend(nullptr);
}

}  // namespace engine
