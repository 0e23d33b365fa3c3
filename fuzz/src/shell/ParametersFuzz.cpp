// A remote Parameters.txt applied to the preferences (held in memory only).
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/shell/ParameterHandler.h"

#include <cmath>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Scene scene;
    static zorvane::ParameterHandler* handler = nullptr;
    if (!handler) {
        scene.Build([](engine::Scene& s) {
            handler = &s.CreateNode("parameters").AddComponent<zorvane::ParameterHandler>();
        });
    }
    engine::Prefs::DeleteAll();
    handler->ProcessParameters(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const char* guarded : {"gameData", "data", "email", "global_debug"}) {
        if (engine::Prefs::HasKey(guarded)) {
            __builtin_trap();
        }
    }
    return 0;
}
