#pragma once
#include <functional>
#include <string>

namespace engine {

// Opens a link in the system's browser or store. The windowed app installs the system's
// opener; without one (headless runs) the link is only written to the log.
void OpenUrl(const std::string& url);
void SetUrlOpener(std::function<void(const std::string&)> opener);
// The last link asked for, whether or not an opener carried it out.
const std::string& LastOpenedUrl();

}  // namespace engine
