#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace server::html {

// Text from outside (a player's name) as HTML text or an attribute value: & < > " ' escaped.
std::string Escape(std::string_view text);

// A time as the game shows it in rankings, "0:00.0" (83.45 s reads "1:23.4").
std::string Clock(double seconds);
// A date of seconds since 1970 as "2027-01-31" (UTC).
std::string Date(std::int64_t seconds);
// An average rating as "4.3".
std::string Rating(double rating);
// A whole number with thin groups: "12 345".
std::string Count(std::int64_t number);

// A whole page: the site's header with its links, the title as heading, the body, the footer.
// `base` is the server's base path ("/krumbel/"); the title is escaped here, the body is HTML.
std::string Page(std::string_view base, std::string_view title, std::string_view body);

}  // namespace server::html
