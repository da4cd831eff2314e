#pragma once
#include <string>

#include "http/Message.h"

namespace server::http {

// Appends the response as it goes on the wire: status line, Content-Type, Content-Length, Date,
// "Connection: close" when the connection ends after it, the response's own headers, and the
// body unless the request was a HEAD.
void AppendResponse(const Response& response, bool keepAlive, bool withBody, std::string& out);

}  // namespace server::http
