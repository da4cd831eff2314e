#pragma once
#include <string>

// Puts value in place of every "{name}" of a translated text, so each language orders its words
// as it needs.
inline std::string Fill(std::string text, const std::string& name, const std::string& value) {
    const std::string token = "{" + name + "}";
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}
