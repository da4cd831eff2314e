/*
 * Keeps exact routes in a hash map and prefix routes in a list, which is scanned whole only when
 * no exact path matches.
 */
#include "http/Router.h"

namespace server::http {

void Router::Add(Route route) {
    if (route.prefix) {
        prefixes.push_back(std::move(route));
    } else {
        // Copied first, because the next line moves the route away.
        std::string path = route.path;
        exact.insert_or_assign(std::move(path), std::move(route));
    }
}

const Route* Router::Find(std::string_view path) const {
    if (auto found = exact.find(std::string(path)); found != exact.end()) return &found->second;
    const Route* best = nullptr;
    for (const Route& route : prefixes) {
        if (path.starts_with(route.path) && (!best || route.path.size() > best->path.size())) {
            best = &route;
        }
    }
    return best;
}

}  // namespace server::http
