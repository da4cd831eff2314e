#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

// The loading screen's loader: after a second of the loading screen it loads the scene named in
// Helpers::LevelToLoadName in the background; the engine switches to it when it is done.
class LoadSceneAsync : public engine::Component {
public:
    // The loading screen always shows at least this long.
    static constexpr float kShowFor = 1;
    std::string sceneName;

    void Start() override;

private:
    engine::Routine LoadSceneInBg();
    std::shared_ptr<engine::AsyncOperation> operation_;
};
