// Linked into every fuzz target: the readers log what they reject, and at thousands of inputs a
// second that output would swamp the disk and slow the run to a crawl.
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    return 0;
}
