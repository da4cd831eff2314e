#pragma once
#include <string>

namespace engine {

// The game's folders by the XDG rules: $XDG_DATA_HOME/krumbel (progress, the embedded server's
// database), else ~/.local/share/krumbel; $XDG_CONFIG_HOME/krumbel (settings, the window),
// else ~/.config/krumbel. Without a home folder they lie beside the working folder.
std::string DefaultDataDir();
std::string DefaultConfigDir();

}  // namespace engine
