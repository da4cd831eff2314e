#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "http/Message.h"

namespace server::http {

using Handler = std::function<Response(const Request&)>;
// Answers what it can without blocking, for a route whose handler may block; nothing otherwise.
using QuickHandler = std::function<std::optional<Response>(const Request&)>;

// Where a route's handler runs: answers made from memory run on the thread that reads the
// connection, so they never wait in a queue; anything that may block (the database) runs on a
// worker, so that it holds up no other connection.
enum class RunsOn { IoThread, Worker };

struct Route {
    std::string path;
    // The route covers every path below `path` (which then ends in "/"), not just `path`.
    bool prefix = false;
    RunsOn runsOn = RunsOn::Worker;
    Handler handler;
    // For a worker's route: tried first on the connection's thread (answers kept in memory), so
    // that only what must wait goes to a worker.
    QuickHandler quick = nullptr;
};

// Picks the route of a request's path: an exact route first, then the longest prefix route.
// Handlers see every method and answer the ones they do not serve themselves.
class Router {
public:
    void Add(Route route);
    // The route of the path, or nullptr when none covers it.
    const Route* Find(std::string_view path) const;

private:
    std::unordered_map<std::string, Route> exact;
    std::vector<Route> prefixes;
};

}  // namespace server::http
