#pragma once

#include <string_view>

namespace engine {

// Class-wide (static) fields live for the whole process, so every class that has them registers
// one reset that brings them back to their fresh-install values. Tests reset everything before
// each case, so cases pass alone and shuffled in one process.
//
// In the class's .cpp, beside the fields it resets:
//     const bool resetRegistered = engine::ClassState::Register("Foo", &Foo::ResetClassState);
class ClassState {
  public:
    using Reset = void (*)();

    // Returns true, so a namespace-scope constant can register at static initialisation.
    static bool Register(std::string_view owner, Reset reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
    static int Count();
};

}  // namespace engine
