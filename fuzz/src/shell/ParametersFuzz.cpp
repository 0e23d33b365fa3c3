// A remote Parameters.txt applied to the preferences of a scratch home (changes are never
// committed: no frame ends).
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/shell/ParameterHandler.h"

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Scene scene;
    // Points at a component that belongs to the static scene, so it stays usable from one input to
    // the next. The preferences are opened before the component is created.
    static zorvane::ParameterHandler* handler = nullptr;
    if (!handler) {
        const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                           ("zv-fuzz-parameters-" + std::to_string(getpid()));
        engine::Paths::Configure(home);
        engine::Prefs::Open(home / "prefs.sqlite");
        scene.Build([](engine::Scene& s) {
            handler = &s.CreateNode("parameters").AddComponent<zorvane::ParameterHandler>();
        });
    }
    // Clears what the previous input set, so a guarded key found below can only come from this
    // one.
    engine::Prefs::DeleteAll();
    handler->ProcessParameters(std::string_view(reinterpret_cast<const char*>(data), size));
    // Remote parameters must not be able to set these keys, whatever the text says; finding one
    // stops the run.
    for (const char* guarded : {"gameData", "data", "email", "global_debug"}) {
        if (engine::Prefs::HasKey(guarded)) {
            __builtin_trap();
        }
    }
    return 0;
}
