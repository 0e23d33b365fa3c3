// Usage: engine_store_prefs_child STORE get KEY OUT   writes the key's value (or "<absent>") to OUT
//        engine_store_prefs_child STORE crash         writes one frame, changes more, dies
#include "engine/core/AppEvents.h"
#include "engine/store/Prefs.h"

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <string_view>

namespace {

std::string Describe(const std::string& key) {
    for (const engine::PrefEntry& entry : engine::Prefs::All()) {
        if (entry.key == key) {
            return std::visit([](const auto& value) { return fmt::format("{}", value); },
                              entry.value);
        }
    }
    return "<absent>";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    engine::Prefs::Open(argv[1]);
    const std::string_view command = argv[2];
    if (command == "get" && argc == 5) {
        std::ofstream(argv[4]) << Describe(argv[3]);
        return 0;
    }
    if (command == "crash") {
        engine::Prefs::SetInt("kept", 1);
        engine::Prefs::SetString("both", "first frame");
        engine::AppEvents::OnEndOfFrame.Invoke();
        engine::Prefs::Save();  // the frame's changes are in the file, no later ones
        engine::Prefs::SetInt("lost", 2);
        engine::Prefs::SetString("both", "second frame");
        std::raise(SIGKILL);
    }
    return 2;
}
