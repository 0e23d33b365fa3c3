/*
 * Passes text between SDL's clipboard and std::string, turning failures into an empty string or
 * false.
 */
#include "engine/backend/sdl/SdlClipboard.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

namespace engine {

std::string SdlClipboard::GetText() {
    if (!SDL_HasClipboardText()) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocated this buffer, so it must be freed with SDL_free, and only after the copy.
    SDL_free(text);
    return out;
}

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        LOG_WARNING(SdlClipboard, "clipboard not set: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
