/*
 * Defines the static frame-loop events and registers, during static initialisation, a reset that
 * drops their handlers.
 */
#include "engine/core/AppEvents.h"

#include "engine/core/ClassState.h"

namespace engine {

AppEvents::EndOfFrameAction AppEvents::OnEndOfFrame;
AppEvents::QuitAction AppEvents::OnQuit;

void AppEvents::ResetClassState() {
    OnEndOfFrame.Clear();
    OnQuit.Clear();
}

const bool resetRegistered = ClassState::Register("AppEvents", &AppEvents::ResetClassState);

}  // namespace engine
