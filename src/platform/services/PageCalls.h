#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Calls that the page around the web build may make into the game by name, each taking and
// giving a text: the page's test hooks and its questions (how long frames take). The desktop
// build registers the same calls, so they are tested without a browser.
using PageCall = std::function<std::string(const std::string& argument)>;

void RegisterPageCall(const std::string& name, PageCall call);
// The call's answer, or nothing for a name that was never registered.
std::optional<std::string> RunPageCall(const std::string& name, const std::string& argument);

}  // namespace engine
