#pragma once
#include <map>
#include <string>

// The texts of one language, key to text. "write_about_translations" ends in ": " here; the
// table adds the support address after it.
namespace translations {
std::map<std::string, std::string> English();
std::map<std::string, std::string> Polish();
std::map<std::string, std::string> Russian();
std::map<std::string, std::string> German();
}  // namespace translations
