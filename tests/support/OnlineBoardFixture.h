#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/Prefab.h"
#include "shell/FrameServices.h"
#include "support/BoardFixture.h"
#include "support/RealServer.h"

// A headless board whose scene talks to the game's own server on 127.0.0.1 (a fresh database),
// for the panels of a play that send and show what the server keeps.
class OnlineBoardFixture : public BoardFixture {
protected:
    // parTimes: the server has the classic levels' par times, as the game's embedded one.
    explicit OnlineBoardFixture(bool parTimes = false) : server(parTimes) {
        shell::InstallFrameServices(world());
    }

    bool Settle(const std::function<bool()>& condition) {
        return StepUntilAnswered([this] { Step(); }, condition);
    }

    // A request of the client, awaited; its answer.
    std::string Answer(const std::shared_ptr<engine::HttpRequest>& request) {
        EXPECT_TRUE(Settle([&] { return request->IsDone(); }));
        EXPECT_FALSE(request->Failed()) << request->Error() << ": " << request->Text();
        return request->Text();
    }

    // The template under the scene's canvas.
    engine::Object* Show(const std::string& templatePath) {
        return engine::Instantiate(engine::Resources::Load(templatePath), {},
                                   engine::World::Current().Find("Canvas"));
    }

    LocalServer server;
};
