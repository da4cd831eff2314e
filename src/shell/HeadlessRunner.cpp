#include "shell/HeadlessRunner.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "content/board/BoardScene.h"
#include "content/scenes/ClassicLevelScenes.h"
#include "gameplay/SceneNames.h"
#include "level/BoardText.h"
#include "online/ServerAddress.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SqlitePreferencesStore.h"
#include "settings/PlayerPrefsManager.h"
#include "shell/FrameServices.h"
#include "shell/GameScenes.h"
#include "shell/InputFile.h"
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
        if (a == "--verbose") {
            engine::Log::SetVerbose(true);
            continue;
        }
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

// A classic board file named after its level ("7.board") plays as level 7; any other name
// plays as level 0, which records no progress.
int LevelNumberOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = stem.find('.');
    if (dot != std::string::npos) stem.resize(dot);
    return scenes::ParseLevelNumber(stem).value_or(0);
}

namespace fs = std::filesystem;

// Whether two paths name one file, also when neither exists yet or one is a link to the other.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path ca = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// The data folder exists (made if missing) and is a folder; returns the reason otherwise.
std::string PrepareDataDir(const std::string& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status) && !fs::is_directory(status))
        return "data folder " + dir + " is not a folder";
    fs::create_directories(dir, ec);
    if (ec) return "cannot make data folder " + dir + ": " + ec.message();
    return "";
}

// Opens the data folder's store and makes it current (`opened` points at it). Its own report of a
// file that it could not use is replaced by the runner's one-line error; a report of a damaged
// file moved aside is still shown. A save that fails is reported once, by the runner, at the end.
std::string OpenDataStore(const std::string& prefsPath, engine::SqlitePreferencesStore*& opened) {
    const size_t before = engine::Log::Lines().size();
    engine::Log::SetEcho(false);
    auto store = std::make_unique<engine::SqlitePreferencesStore>(prefsPath);
    engine::Log::SetEcho(true);
    if (!store->IsPersistent()) return "cannot use " + prefsPath + ": " + store->FailureReason();
    const auto& lines = engine::Log::Lines();
    for (size_t i = std::min(before, lines.size()); i < lines.size(); ++i)
        std::fprintf(stderr, "warning: %s\n", lines[i].c_str());
    store->ReportSaveFailures(false);
    opened = store.get();
    engine::Preferences::SetCurrent(std::move(store));
    return "";
}

// Dump lines are buffered; a failed write shows at the latest when the buffer is flushed.
bool WriteDumpLine(std::FILE* dump, const std::string& line) {
    return std::fputs(line.c_str(), dump) >= 0 && std::fputc('\n', dump) != EOF;
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args) {
    Options o;
    if (std::string err = ParseOptions(args, o); !err.empty()) return Fail(err);

    std::vector<InputEvent> events;
    if (!o.input.empty()) {
        std::string text, error;
        if (error = ReadInputFile(o.input, "input file", text); !error.empty()) return Fail(error);
        auto parsed = ParseInputScript(text, o.input, error);
        if (!parsed) return Fail(error);
        events = std::move(*parsed);
    }
    std::optional<level::Level> board;
    if (!o.board.empty()) {
        std::string text, error;
        if (error = ReadInputFile(o.board, "board file", text); !error.empty()) return Fail(error);
        board = level::ReadBoardText(text, o.board, error);
        if (!board) return Fail(error);
    }

    engine::SqlitePreferencesStore* dataStore = nullptr;
    if (o.dataDir.empty()) {
        engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
        // Without a window nobody can close the time challenge's help picture, which freezes
        // a first play of level 1; a fresh store counts it as read.
        PlayerPrefsManager::SetHelpDone();
    } else {
        const std::string prefs = o.dataDir + "/" + engine::SqlitePreferencesStore::kFileName;
        // Opening the dump truncates it: it must never be the store or one of its journals.
        if (!o.dump.empty() && o.dump != "-")
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                if (SameFile(o.dump, prefs + suffix))
                    return Fail("--dump " + o.dump + " would overwrite the data folder's " +
                                engine::SqlitePreferencesStore::kFileName + suffix);
        if (std::string err = PrepareDataDir(o.dataDir); !err.empty()) return Fail(err);
        if (std::string err = OpenDataStore(prefs, dataStore); !err.empty()) return Fail(err);
    }
    if (o.hasSeed)
        engine::Random::Seed(o.seed);
    else
        engine::Random::SeedFromOs();

    // Without --server a headless run has no server: its online requests fail at once.
    online::SetServerBaseUrl(o.server);
    RegisterGameScenes();
    engine::World world;
    InstallFrameServices(world);
    if (board) {
        if (!content::LoadBoardNow(*board, LevelNumberOf(o.board)))
            return Fail("cannot build board " + o.board);
    } else {
        if (std::string problem = content::UnknownClassicLevelProblem(o.scene); !problem.empty())
            return Fail(problem);
        if (!engine::World::SceneExists(o.scene)) return Fail("unknown scene " + o.scene);
        if (!world.LoadSceneNow(o.scene)) return Fail("cannot build scene " + o.scene);
    }

    std::FILE* dump = nullptr;
    if (o.dump == "-") {
        dump = stdout;
    } else if (!o.dump.empty()) {
        dump = std::fopen(o.dump.c_str(), "w");
        if (!dump) return Fail("cannot write dump file " + o.dump + ": " + std::strerror(errno));
    }
    auto dumpFailed = [&] {
        const std::string reason = std::strerror(errno);
        if (dump != stdout) std::fclose(dump);
        return Fail("cannot write dump " + (dump == stdout ? std::string("to stdout") : o.dump) +
                    ": " + reason);
    };
    InputPlayer input(std::move(events));
    for (long step = 0; step < o.steps; ++step) {
        input.BeforeStep(step);
        world.Step();
        if (dump && o.dumpEvery > 0 && (step + 1) % o.dumpEvery == 0 &&
            !WriteDumpLine(dump, DumpState(step + 1)))
            return dumpFailed();
    }
    if (dump && (o.dumpEvery == 0 || o.steps % o.dumpEvery != 0) &&
        !WriteDumpLine(dump, DumpState(o.steps)))
        return dumpFailed();
    if (dump && (std::fflush(dump) != 0 || std::ferror(dump))) return dumpFailed();
    if (dump && dump != stdout && std::fclose(dump) != 0)
        return Fail("cannot write dump " + o.dump + ": " + std::strerror(errno));
    // What a play stores is saved at the end of its frame; a run whose progress could not be
    // saved (a full disk, a read-only file) has failed, whatever it played.
    if (!engine::Preferences::Current().Commit())
        return Fail("cannot save progress to " + o.dataDir + "/" +
                    engine::SqlitePreferencesStore::kFileName + ": " +
                    (dataStore ? dataStore->SaveError() : std::string("unknown error")));
    return 0;
}

}  // namespace shell
