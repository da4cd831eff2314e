#pragma once
#include <memory>
#include <string>

namespace server {
class Server;
}

namespace shell {

// A configured server address made ready for use: it must be http or https with a well-formed
// host (a name, an IPv4 address or a bracketed IPv6 one) and, if given, a port from 1 to 65535;
// a missing "/" at its end is added, since endpoint files are appended to it directly. Empty
// with a one-line error text naming the address for anything else.
std::string NormaliseServerUrl(const std::string& url, std::string& error);

// The server a windowed run talks to. With an address configured it is that server; without
// one the game runs its own server in this process, on a thread of its own, on 127.0.0.1 at a
// free port, so that every online feature works on the first run and offline. Either way the
// game reaches it through the same HTTP client.
class ServerConnection {
public:
    ServerConnection();
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Sets the online base URL to serverUrl, or, when it is empty, starts the embedded server
    // with its database in dataDir and points the base URL at it. False with a one-line reason
    // when the embedded server cannot start; the base URL then stays empty and online requests
    // fail at once while the rest of the game plays on.
    bool Open(const std::string& serverUrl, const std::string& dataDir, std::string& error);
    // Stops the embedded server, if one runs, and clears the base URL.
    void Close();

    bool IsEmbedded() const { return embedded != nullptr; }

private:
    std::unique_ptr<server::Server> embedded;
};

}  // namespace shell
