#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Name.h"

namespace engine {

class Object;

// A template: builds an object's components and settings. Loaded by resource path
// ("Prefabs/Stone") and copied into the scene by Instantiate.
struct Prefab {
    std::string path;
    Name name;  // the last part of the path; copies are named after it
    std::function<void(Object&)> build;
};

// Sounds are named resources too ("Sound/Hit"); the audio service turns them into samples.
struct AudioClip {
    std::string name;
};

class Resources {
public:
    static void Register(const std::string& path, std::function<void(Object&)> build);
    static void RegisterClip(const std::string& path);
    // Null when no template of that path exists.
    static const Prefab* Load(const std::string& path);
    static const AudioClip* LoadClip(const std::string& path);
    static bool Has(const std::string& path);

private:
    static std::map<std::string, std::unique_ptr<Prefab>>& Prefabs();
    static std::map<std::string, std::unique_ptr<AudioClip>>& Clips();
};

}  // namespace engine
