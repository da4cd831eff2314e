#include "http/Router.h"

namespace server::http {

void Router::Add(Route route) {
    routes.push_back(std::move(route));
}

const Route* Router::Find(std::string_view path) const {
    const Route* best = nullptr;
    for (const Route& route : routes) {
        if (!route.prefix) {
            if (path == route.path) return &route;
        } else if (path.starts_with(route.path) &&
                   (!best || route.path.size() > best->path.size())) {
            best = &route;
        }
    }
    return best;
}

}  // namespace server::http
