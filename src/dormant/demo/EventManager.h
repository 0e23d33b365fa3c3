#pragma once

#include <map>
#include <vector>

namespace zorvane {

enum class EVNT { MyEvent1 = 0, MyEvent2 = 1, MyEvent3 = 2 };

// A class-wide table from a few event keys to chains of parameterless callbacks. A callback
// added twice runs twice; removing it takes one of them, and a key whose chain empties goes.
class EventManager {
  public:
    using Action = void (*)();

    static void AddHandler(EVNT evnt, Action action);
    static void RemoveHandler(EVNT evnt, Action action);
    // The chain in the order added; a key without an entry does nothing.
    static void Broadcast(EVNT evnt);
    static bool HasEntry(EVNT evnt) { return eventTable().count(evnt) != 0; }
    static void ResetClassState() { eventTable().clear(); }

  private:
    static std::map<EVNT, std::vector<Action>>& eventTable();
};

}  // namespace zorvane
