/*
 * Keeps one process-wide table of callable functions by name, which RegisterPageCall fills and
 * RunPageCall searches.
 */
#include "platform/services/PageCalls.h"

#include <map>
#include <utility>

namespace engine {
namespace {
std::map<std::string, PageCall>& Calls() {
    static std::map<std::string, PageCall> calls;
    return calls;
}
}  // namespace

void RegisterPageCall(const std::string& name, PageCall call) {
    // Registering a name again replaces its earlier call.
    Calls()[name] = std::move(call);
}

std::optional<std::string> RunPageCall(const std::string& name, const std::string& argument) {
    const auto found = Calls().find(name);
    if (found == Calls().end()) return std::nullopt;
    return found->second(argument);
}

}  // namespace engine
