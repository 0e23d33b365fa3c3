/*
 * Keeps one class-wide list of layer names in which a layer's value is its index. Define and
 * ResetClassState replace the whole list, so the value of a name can shift.
 */
#include "engine/ui/SortingLayer.h"

#include "engine/core/ClassState.h"

#include <algorithm>

namespace engine {

namespace {
const std::vector<std::string> freshLayers{"Default", "UI"};
}  // namespace

std::vector<std::string>& SortingLayer::Layers() {
    static std::vector<std::string> layers = freshLayers;
    return layers;
}

int SortingLayer::ValueOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

const std::string& SortingLayer::NameOf(int value) {
    const auto& layers = Layers();
    // Values out of range go to the nearest layer: with the two fresh layers, 7 gives "UI" and -3
    // gives "Default". The returned reference holds only until the list is replaced.
    return layers.at(
        static_cast<size_t>(std::clamp<int>(value, 0, static_cast<int>(layers.size()) - 1)));
}

void SortingLayer::Define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        names.insert(names.begin(), "Default");
    }
    Layers() = std::move(names);
}

void SortingLayer::ResetClassState() {
    Layers() = freshLayers;
}

// Registers the reset during static initialisation; the constant is there to run the call.
const bool resetRegistered = ClassState::Register("SortingLayer", &SortingLayer::ResetClassState);

}  // namespace engine
