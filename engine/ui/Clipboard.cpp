/*
 * Passes text to the backend's functions, or to a static string where one is not set.
 */
#include "engine/ui/Clipboard.h"

#include "engine/core/ClassState.h"

namespace engine {

void Clipboard::SetBackend(Backend value) {
    backend = std::move(value);
}

void Clipboard::UseMemory() {
    backend = {};
    memory.clear();
}

std::string Clipboard::GetText() {
    // get and set are tested separately, so a backend with only set still reads from memory.
    return backend.get ? backend.get() : memory;
}

bool Clipboard::SetText(const std::string& text) {
    if (backend.set) {
        return backend.set(text);
    }
    memory = text;
    return true;
}

const bool resetRegistered = ClassState::Register("Clipboard", &Clipboard::UseMemory);

}  // namespace engine
