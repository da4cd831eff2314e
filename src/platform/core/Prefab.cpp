/*
 * Holds the templates and sounds in two maps keyed by full path, each made on first use.
 * Registration has to come before loading, as a lookup never creates an entry.
 */
#include "platform/core/Prefab.h"

#include "platform/core/Log.h"

namespace engine {

std::map<std::string, std::unique_ptr<Prefab>>& Resources::Prefabs() {
    static std::map<std::string, std::unique_ptr<Prefab>> prefabs;
    return prefabs;
}

std::map<std::string, std::unique_ptr<AudioClip>>& Resources::Clips() {
    static std::map<std::string, std::unique_ptr<AudioClip>> clips;
    return clips;
}

void Resources::Register(const std::string& path, std::function<void(Object&)> build) {
    auto p = std::make_unique<Prefab>();
    p->path = path;
    const auto slash = path.find_last_of('/');
    // "Prefabs/Stone" gives "Stone"; a path without a slash is used whole.
    p->name = slash == std::string::npos ? path : path.substr(slash + 1);
    p->build = std::move(build);
    // Registering a path again replaces and frees the earlier template, so a pointer from Load
    // holds only until then. Other registrations leave it valid, as the map owns each template
    // through a pointer.
    Prefabs()[path] = std::move(p);
}

void Resources::RegisterClip(const std::string& path) {
    Clips()[path] = std::make_unique<AudioClip>(AudioClip{path});
}

// A path that names nothing is a mistake in the code that names it, so it is logged by name;
// Has() asks without logging.
const Prefab* Resources::Load(const std::string& path) {
    auto it = Prefabs().find(path);
    if (it != Prefabs().end()) return it->second.get();
    Log::Error("no template \"" + path + "\"");
    return nullptr;
}

const AudioClip* Resources::LoadClip(const std::string& path) {
    auto it = Clips().find(path);
    if (it != Clips().end()) return it->second.get();
    Log::Error("no sound \"" + path + "\"");
    return nullptr;
}

bool Resources::Has(const std::string& path) {
    return Prefabs().count(path) > 0;
}

}  // namespace engine
