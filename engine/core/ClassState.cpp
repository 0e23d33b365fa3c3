/*
 * Keeps a process-wide list of reset functions, filled by Register and run in order by ResetAll.
 * Resets stay registered after running, so ResetAll can be called repeatedly.
 */
#include "engine/core/ClassState.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::string owner;
    ClassState::Reset reset;
};

// A function-local static: registrations run during static initialisation of other files.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool ClassState::Register(std::string_view owner, Reset reset) {
    Entries().push_back({std::string(owner), reset});
    return true;
}

void ClassState::ResetAll() {
    for (const Entry& entry : Entries()) {
        // Caught per entry, so a reset that throws a std::exception is logged with its owner and
        // the later ones still run.
        try {
            entry.reset();
        } catch (const std::exception& e) {
            LOG_ERROR(ClassState, "reset of {} failed: {}", entry.owner, e.what());
        }
    }
}

int ClassState::Count() {
    return static_cast<int>(Entries().size());
}

}  // namespace engine
