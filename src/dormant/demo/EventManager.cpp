/*
 * Keeps callbacks per event key in one class-wide table that adding, removing and broadcasting all
 * share.
 */
#include "src/dormant/demo/EventManager.h"

#include "engine/core/ClassState.h"

#include <algorithm>

namespace zorvane {

namespace {
// Registers the reset while statics are initialised, before any handler needs to be added.
const bool resetRegistered =
    engine::ClassState::Register("EventManager", &EventManager::ResetClassState);
}

std::map<EVNT, std::vector<EventManager::Action>>& EventManager::eventTable() {
    // Built on first use, so other static initialisers may call in safely.
    static std::map<EVNT, std::vector<Action>> table;
    return table;
}

void EventManager::AddHandler(EVNT evnt, Action action) {
    eventTable()[evnt].push_back(action);
}

void EventManager::RemoveHandler(EVNT evnt, Action action) {
    const auto entry = eventTable().find(evnt);
    if (entry == eventTable().end()) {
        return;
    }
    std::vector<Action>& chain = entry->second;
    const auto last = std::find(chain.rbegin(), chain.rend(), action);
    if (last != chain.rend()) {
        // Turns the reverse iterator into a forward one on the same element: in {A, B, A},
        // removing A erases index 2.
        chain.erase(std::next(last).base());
    }
    if (chain.empty()) {
        eventTable().erase(entry);
    }
}

void EventManager::Broadcast(EVNT evnt) {
    const auto entry = eventTable().find(evnt);
    if (entry == eventTable().end()) {
        return;
    }
    const std::vector<Action> chain = entry->second;  // a callback may change the table
    for (Action action : chain) {
        action();
    }
}

}  // namespace zorvane
