#include "shell/HeadlessRunner.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "content/GameContent.h"
#include "content/board/BoardFile.h"
#include "content/board/BoardScene.h"
#include "online/ServerAddress.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SqlitePreferencesStore.h"
#include "shell/FrameServices.h"
#include "shell/InputScript.h"
#include "shell/ServerConnection.h"
#include "shell/StateDump.h"

namespace shell {
namespace {
// Ten seconds of play when no step count is given.
constexpr long kDefaultSteps = 400;
constexpr long kMaxSteps = 10'000'000;

struct Options {
    std::string board, scene, input, dataDir, dump, server;
    long steps = kDefaultSteps;
    long dumpEvery = 0;
    bool hasSeed = false;
    unsigned long long seed = 0;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "krumbel: %s\n", message.c_str());
    return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Returns an error text, or empty when the arguments are good.
std::string ParseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") continue;
        if (i + 1 >= args.size()) return "option " + a + " needs a value";
        const std::string& v = args[++i];
        if (a == "--board")
            o.board = v;
        else if (a == "--scene")
            o.scene = v;
        else if (a == "--input")
            o.input = v;
        else if (a == "--data-dir")
            o.dataDir = v;
        else if (a == "--dump")
            o.dump = v;
        else if (a == "--server") {
            std::string problem;
            o.server = NormaliseServerUrl(v, problem);
            if (o.server.empty()) return problem;
        } else if (a == "--steps") {
            if (!ParseNumber(v, o.steps) || o.steps < 0 || o.steps > kMaxSteps)
                return "--steps takes a whole number from 0 to " + std::to_string(kMaxSteps);
        } else if (a == "--dump-every") {
            if (!ParseNumber(v, o.dumpEvery) || o.dumpEvery < 1 || o.dumpEvery > kMaxSteps)
                return "--dump-every takes a whole number from 1 to " + std::to_string(kMaxSteps);
        } else if (a == "--seed") {
            if (!ParseNumber(v, o.seed)) return "--seed takes a whole number";
            o.hasSeed = true;
        } else {
            return "unknown option " + a;
        }
    }
    if (o.board.empty() == o.scene.empty())
        return "give exactly one of --board FILE or --scene NAME";
    return {};
}

// A classic board file named after its level ("7.board") plays as level 7.
int LevelNumberOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = stem.find('.');
    if (dot != std::string::npos) stem.resize(dot);
    int n = 0;
    return ParseNumber(stem, n) ? n : 0;
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args) {
    Options o;
    if (std::string err = ParseOptions(args, o); !err.empty()) return Fail(err);

    std::vector<InputEvent> events;
    if (!o.input.empty()) {
        std::string text, error;
        if (!ReadFile(o.input, text)) return Fail("cannot read input file " + o.input);
        auto parsed = ParseInputScript(text, o.input, error);
        if (!parsed) return Fail(error);
        events = std::move(*parsed);
    }
    std::optional<content::BoardFile> board;
    if (!o.board.empty()) {
        std::string text, error;
        if (!ReadFile(o.board, text)) return Fail("cannot read board file " + o.board);
        board = content::ParseBoard(text, o.board, error);
        if (!board) return Fail(error);
    }

    if (o.dataDir.empty())
        engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
    else
        engine::Preferences::SetCurrent(
            std::make_unique<engine::SqlitePreferencesStore>(o.dataDir + "/prefs.sqlite"));
    if (o.hasSeed)
        engine::Random::Seed(o.seed);
    else
        engine::Random::SeedFromOs();

    // Without --server a headless run has no server: its online requests fail at once.
    online::SetServerBaseUrl(o.server);
    content::RegisterGameContent();
    engine::World world;
    InstallFrameServices(world);
    if (board) {
        if (!content::LoadBoardNow(*board, LevelNumberOf(o.board)))
            return Fail("cannot build board " + o.board);
    } else {
        if (!engine::World::SceneExists(o.scene)) return Fail("unknown scene " + o.scene);
        if (!world.LoadSceneNow(o.scene)) return Fail("cannot build scene " + o.scene);
    }

    std::FILE* dump = nullptr;
    if (o.dump == "-") {
        dump = stdout;
    } else if (!o.dump.empty()) {
        dump = std::fopen(o.dump.c_str(), "w");
        if (!dump) return Fail("cannot write dump file " + o.dump);
    }
    InputPlayer input(std::move(events));
    for (long step = 0; step < o.steps; ++step) {
        input.BeforeStep(step);
        world.Step();
        if (dump && o.dumpEvery > 0 && (step + 1) % o.dumpEvery == 0)
            std::fprintf(dump, "%s\n", DumpState(step + 1).c_str());
    }
    if (dump && (o.dumpEvery == 0 || o.steps % o.dumpEvery != 0))
        std::fprintf(dump, "%s\n", DumpState(o.steps).c_str());
    if (dump && dump != stdout) std::fclose(dump);
    engine::Preferences::Current().Commit();
    return 0;
}

}  // namespace shell
