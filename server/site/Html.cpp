/*
 * Turns values into the text the site shows and wraps a page's body in the frame all pages share.
 * The formatters keep no state and return strings for the page builders to join. Page escapes the
 * base and the title itself but inserts the body as it is, so whoever builds a body has to pass
 * outside text through Escape first.
 */
#include "site/Html.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace server::html {

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough for UTF-8, since the bytes of a multi-byte character are all
    // above 0x7f and match none of the cases.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Clock(double seconds) {
    // In single precision, as the game's time formatter works, so both show the same digits.
    const float t = static_cast<float>(seconds);
    // Each part is cut, not rounded, so 59.99 reads "0:59.9". For 83.45 the minutes are 1, the
    // seconds 83 mod 60 = 23 and the tenths 834.5 mod 10, cut to 4.
    const float minutes = std::floor(t / 60.0f);
    const float wholeSeconds = std::fmod(std::floor(t), 60.0f);
    const float tenths = std::floor(std::fmod(t * 10.0f, 10.0f));
    char text[48];
    std::snprintf(text, sizeof text, "%.0f:%02.0f.%.0f", double(minutes), double(wholeSeconds),
                  double(tenths));
    return text;
}

std::string Date(std::int64_t seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // gmtime_r fills the caller's struct, where gmtime would share one between threads.
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

std::string Rating(double rating) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", rating);
    return text;
}

std::string Count(std::int64_t number) {
    // The sign is taken off first and put back at the end, so that it does not count as a digit in
    // the grouping.
    std::string digits = std::to_string(number < 0 ? -number : number);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right: in 12345 the space goes in at i = 2, where three
        // digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += "\u2009";
        out += digits[i];
    }
    return number < 0 ? "-" + out : out;
}

std::string Page(std::string_view base, std::string_view title, std::string_view body) {
    const std::string b = Escape(base);
    std::string page;
    page.reserve(body.size() + 1024);
    page += "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<title>" + Escape(title) + " \u00b7 Krumbel</title>\n";
    // An empty icon: without one, browsers ask for /favicon.ico, outside the base path, on
    // every page and fill the log with 404s.
    page += "<link rel=\"icon\" href=\"data:,\">\n";
    // The links append straight to the base, so it has to end in a slash.
    page += "<link rel=\"stylesheet\" href=\"" + b + "site.css\">\n</head>\n<body>\n";
    page += "<header><a class=\"brand\" href=\"" + b + "\">Krumbel</a><nav>";
    page += "<a href=\"" + b + "#levels\">Classic levels</a>";
    page += "<a href=\"" + b + "time\">Time challenge</a>";
    page += "<a href=\"" + b + "players\">Best players</a>";
    page += "<a href=\"" + b + "boards\">Players' levels</a></nav></header>\n<main>\n";
    page += "<h1>" + Escape(title) + "</h1>\n";
    page += body;
    page +=
        "</main>\n<footer>Players appear under the names they chose, each with a short "
        "pseudonym of their player id. The lists are as the server held them a moment "
        "ago.</footer>\n</body>\n</html>\n";
    return page;
}

}  // namespace server::html
