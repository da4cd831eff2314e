#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/board/BoardScene.h"
#include "level/BoardText.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/services/PreferencesStore.h"
#include "shell/InputScript.h"
#include "shell/PlayRecorder.h"
#include "shell/StateDump.h"
#include "support/BoardFixture.h"

using engine::Input;
using engine::Key;

namespace {

// A spider wanders (so the seed matters), soil is dug, a diamond is collected and a stone
// pushed, all by keys held across cells, not in whole cells.
constexpr const char* kBoard =
    "goal 1\n"
    "map\n"
    "##########\n"
    "#P.*.o .G#\n"
    "#.###..###\n"
    "#.  S   .#\n"
    "##########\n";

class PlayRecorderTest : public BoardFixture {
protected:
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("krumbel-recording-" + std::to_string(::getpid()) + ".input"))
                            .string();
    ~PlayRecorderTest() override { std::filesystem::remove(path_); }

    std::string ReadRecording() {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PlayRecorderTest, ARecordedPlayReplaysToTheSameEndState) {
    constexpr unsigned long long kSeed = 7;
    engine::Random::Seed(kSeed);
    std::string error;
    std::optional<shell::PlayRecorder> recorder(std::in_place);
    ASSERT_TRUE(recorder->Open(path_, kSeed, error)) << error;
    recorder->Attach(world());
    // A menu comes first and draws from the random source (as the music player does); the
    // recording starts with the board and its draws are those of a replay all the same.
    ASSERT_TRUE(world().LoadSceneNow("00_menu", [](const std::string&) {}));
    for (int i = 0; i < 5; ++i) engine::Random::Range(0, 100);
    Step(7);
    Load(kBoard);

    // Frame numbers at which keys go down and up; one frame is one physics step.
    const struct {
        int frame;
        Key key;
        bool held;
    } keys[] = {
        {3, Key::Right, true},   {9, Key::Up, true},     {14, Key::Up, false},
        {44, Key::Right, false}, {51, Key::Down, true},  {58, Key::Down, false},
        {70, Key::Left, true},   {75, Key::Left, false},
    };
    const int kFrames = 260;
    size_t next = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (; next < std::size(keys) && keys[next].frame == frame; ++next)
            Input::SetKey(keys[next].key, keys[next].held);
        if (frame == 150) {
            Tap(4, 3);
            continue;
        }
        Step();
    }
    const std::string played = shell::DumpState(kFrames);
    recorder.reset();

    const std::string recording = ReadRecording();
    EXPECT_EQ(recording.rfind("# seed 7\n# a play of 01_level_1\n", 0), 0u) << recording;
    EXPECT_NE(recording.find("150 tap 4.00 3.00"), std::string::npos) << recording;
    auto events = shell::ParseInputScript(recording, path_, error);
    ASSERT_TRUE(events) << error;

    // The replay runs as the headless runner does: a fresh store, the recorded seed.
    Input::Reset();
    engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    engine::Random::Seed(kSeed);
    std::string replayed;
    {
        engine::World replay;
        auto board = level::ReadBoardText(kBoard, "test.board", error);
        ASSERT_TRUE(board) << error;
        ASSERT_TRUE(content::LoadBoardNow(*board, 1));
        shell::InputPlayer input(std::move(*events));
        for (long step = 0; step < kFrames; ++step) {
            input.BeforeStep(step);
            replay.Step();
        }
        replayed = shell::DumpState(kFrames);
    }
    EXPECT_EQ(replayed, played);
    EXPECT_NE(played.find("\"diamondsCollected\":1"), std::string::npos) << played;
    EXPECT_NE(played.find("{\"name\":\"Stone\",\"tag\":\"Stone\",\"x\":6,\"y\":3}"),
              std::string::npos)
        << recording;
}

TEST_F(PlayRecorderTest, ANewSceneEndsTheRecording) {
    std::string error;
    std::optional<shell::PlayRecorder> recorder(std::in_place);
    ASSERT_TRUE(recorder->Open(path_, 1, error)) << error;
    recorder->Attach(world());
    Load(kBoard);
    Input::SetKey(Key::Down, true);
    Step(5);
    Load(kBoard);
    EXPECT_FALSE(recorder->Recording());
    Input::SetKey(Key::Down, false);
    Step(5);
    recorder.reset();
    const std::string recording = ReadRecording();
    EXPECT_NE(recording.find("1 press down"), std::string::npos) << recording;
    EXPECT_EQ(recording.find("release"), std::string::npos) << recording;
}

TEST(PlayRecorderOpenTest, AnUnwritablePathIsAClearError) {
    shell::PlayRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Open("/nonexistent-dir/x.input", 1, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.input"), std::string::npos);
}

}  // namespace
