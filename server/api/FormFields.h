#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

using FormFields = std::map<std::string, std::string, std::less<>>;

// Reads "a=1&b=two" as sent in a query or an application/x-www-form-urlencoded body: "+" is a
// space and "%XX" a byte. A malformed escape or a field given twice makes it fail with a reason.
std::optional<FormFields> ParseFormFields(std::string_view text, std::string& error);

}  // namespace server
