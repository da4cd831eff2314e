#pragma once
#include <functional>
#include <string>

#include "online/BoardsClient.h"
#include "support/RealServer.h"

// The real server with players' boards on it, and a world with the game's scenes, for the
// players' challenge browser and the players' level scene.
class PlayersLevelsTest : public RealServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Saves a board file's level as a board of uid (its goal as the board's) and returns its
    // id; published (tested by its author first) when asked.
    int SaveBoard(const std::string& boardText, const std::string& uid, bool publish = true);
    void Rate(int board, int rating, const std::string& uid);
    // Counts a completion of the board by uid.
    void Finish(int board, const std::string& uid);
    // The board as its author's list shows it.
    online::Values OwnBoard(int board, const std::string& uid);

    void Load(const std::string& scene);
    void Step(int frames = 1);
    // Steps frames until the condition holds, waiting for the server between them (for a few
    // seconds at most).
    bool StepUntil(const std::function<bool()>& condition);
    // Steps a frame, then until no loading panel is shown (the server has answered).
    bool StepUntilLoaded();
    // The scene the game asked for: the scene that is now active, or, for one not registered
    // (the editor until it exists), the one named in the world's "scene not found" line.
    bool AskedForScene(const std::string& scene) const;

    std::string me;
};
