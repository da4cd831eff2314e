#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/InputScript.h"

// Any text is parsed or refused with one line naming the file; parsed events are in step order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto events = shell::ParseInputScript(text, "fuzz.input", error);
    if (!events) {
        if (error.rfind("fuzz.input:", 0) != 0 || error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    for (size_t i = 1; i < events->size(); ++i)
        if ((*events)[i - 1].step > (*events)[i].step) std::abort();
    return 0;
}
