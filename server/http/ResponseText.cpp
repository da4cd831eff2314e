/*
 * Writes a response's status line, headers and body onto the end of a string, keeping what the
 * string already holds. AppendResponse does the work, taking the date from a text cached per
 * thread and the status words from a table in which an unlisted code becomes "Unknown".
 */
#include "http/ResponseText.h"

#include <chrono>
#include <ctime>

namespace server::http {
namespace {

// The Date header's text, made once a second per thread rather than for every response.
const std::string& DateText() {
    // No present time equals -1, so a thread's first call makes the text. Each thread has its own
    // copy, so no lock is needed; the returned reference shows the new text once a later call
    // replaces it.
    thread_local std::time_t madeFor = -1;
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != madeFor) {
        std::tm utc{};
        gmtime_r(&now, &utc);
        char buffer[64];
        const std::size_t length =
            std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S GMT", &utc);
        text.assign(buffer, length);
        madeFor = now;
    }
    return text;
}

const char* ReasonPhrase(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 417:
            return "Expectation Failed";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Unknown";
    }
}

}  // namespace

void AppendResponse(const Response& response, bool keepAlive, bool withBody, std::string& out) {
    // A 304 has no content, so it names no type or length of its own (the client keeps those
    // of what it has).
    const bool bodiless = response.status == 304;
    out += "HTTP/1.1 ";
    out += std::to_string(response.status);
    out += ' ';
    out += ReasonPhrase(response.status);
    if (!bodiless) {
        out += "\r\nContent-Type: ";
        out += response.contentType;
        out += "\r\nContent-Length: ";
        // The full size is written even when the body is held back, so a HEAD gets the same length
        // as a GET.
        out += std::to_string(response.body.size());
    }
    out += "\r\nDate: ";
    out += DateText();
    if (!keepAlive) out += "\r\nConnection: close";
    for (const auto& [name, value] : response.headers) {
        out += "\r\n";
        out += name;
        out += ": ";
        out += value;
    }
    // Each header above starts with its own line break, so this ends the last line and adds the
    // empty line that closes the head.
    out += "\r\n\r\n";
    if (withBody && !bodiless) out += response.body;
}

}  // namespace server::http
