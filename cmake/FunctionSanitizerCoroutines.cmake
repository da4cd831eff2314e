# Drops UBSan's function-type check from KRUMBEL_FUZZ_FLAGS where the compiler cannot build a
# coroutine with it under sanitizer coverage (clang 14 among them).
#
# That check stores, in front of every function, the distance from the function to its type
# information. The coroutine split copies this prologue data onto the resume, destroy and
# cleanup clones unchanged, so each clone holds a distance measured from the original function.
# Sanitizer coverage gives every function a section of its own, and the assembler then fails
# with "Cannot represent a difference across sections" (without coverage the clones assemble,
# with a distance that is simply wrong). Every routine of the game is a coroutine, so the
# check goes; the rest of UBSan stays. A compiler that builds the probe keeps the check.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "${KRUMBEL_FUZZ_FLAGS}")
string(REPLACE ";" " " CMAKE_REQUIRED_FLAGS "${CMAKE_REQUIRED_FLAGS}")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
check_cxx_source_compiles([[
#include <coroutine>
struct Task {
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};
Task Wait() { co_await std::suspend_always{}; }
]] KRUMBEL_COROUTINES_WITH_FUNCTION_SANITIZER)
unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT KRUMBEL_COROUTINES_WITH_FUNCTION_SANITIZER)
  list(APPEND KRUMBEL_FUZZ_FLAGS -fno-sanitize=function)
endif()
