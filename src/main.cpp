/*
 * Starts the program: picks the kind of run from the command line, or from the page in a web
 * build, sets up the process-wide state and hands over to the engine. On the desktop, main deals
 * with --help, --headless and --write-icon and leaves everything else to RunGame, which parses the
 * options, then settles the first scene, the preferences, the random seed and the server. Both
 * windowed paths register their scenes first and end in RunInWorld.
 */
#include <charconv>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/art/IconArt.h"
#include "content/art/LibrarySprites.h"
#include "content/board/BoardScene.h"
#include "content/scenes/ClassicLevelScenes.h"
#include "content/scenes/GalleryScene.h"
#include "content/scenes/PanelGalleryScene.h"
#include "gameplay/SceneNames.h"
#include "level/BoardText.h"
#include "platform/app/GameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/sdl/PngFile.h"
#include "platform/services/AppSettings.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SqlitePreferencesStore.h"
#include "shell/FrameServices.h"
#include "shell/GameScenes.h"
#include "shell/HeadlessRunner.h"
#include "shell/InputFile.h"
#include "shell/PageTestCalls.h"
#include "shell/PlayRecorder.h"
#include "shell/ServerConnection.h"
#include "shell/SettingsFlags.h"
#ifdef __EMSCRIPTEN__
#include "online/ServerAddress.h"
#include "platform/web/BrowserServices.h"
#endif

namespace {

void RegisterScenes() {
    shell::RegisterGameScenes();
    content::RegisterGalleryScene();
    content::RegisterPanelGalleryScenes();
}

// The frame services and the game's art and sound, then the windowed run.
int RunInWorld(engine::World& world, engine::WindowedOptions& options) {
    shell::InstallFrameServices(world);
    shell::RegisterPageTestCalls(world);
    const content::LibraryProviders library = content::GameLibraryProviders();
    // The caller has already chosen the scene, the window and the services; the library's sprites,
    // sounds and prepare step are added last, as both builds share them.
    options.sprites = library.sprites;
    options.sounds = library.sounds;
    options.prepare = library.prepare;
    return engine::RunWindowed(options);
}

#ifdef __EMSCRIPTEN__
// The web build: no command line and no embedded server. The game talks to the server that
// served the page, keeps its preferences in the browser, and may start in the scene that the
// page's address names.
int RunInBrowser() {
    // Done before the page's arguments are read, because SceneExists is asked below about the
    // scene they name.
    RegisterScenes();
    engine::WindowedOptions options;
    options.firstScene = scenes::kStart;
    const std::vector<std::string> args = engine::web::PageArguments();
    // Only the exact pair --scene NAME with an existing scene counts; with any other arguments the
    // game opens at kStart.
    if (args.size() == 2 && args[0] == "--scene" && engine::World::SceneExists(args[1]))
        options.firstScene = args[1];
    engine::AppSettings::Current().serverUrl = engine::web::PageServerUrl();
    // Reads the address back from the settings, so the settings and the online layer hold the same
    // one.
    online::SetServerBaseUrl(engine::AppSettings::Current().serverUrl);
    engine::Preferences::SetCurrent(engine::web::OpenBrowserPreferences());
    engine::Random::SeedFromOs();
    options.bindServices = engine::web::InstallBrowserServices;
    // The run outlives this call (frames come from the page), and so must its world.
    static engine::World world;
    return RunInWorld(world, options);
}
#else

// The options, as the README gives them.
constexpr const char* kUsage =
    "usage: krumbel [--scene NAME | --board FILE] [--software] [--fullscreen]\n"
    "               [--server URL] [--store-link URL] [--other-games \"URL ...\"]\n"
    "               [--support-address TEXT] [--ad-unit ID] [--screenshot FILE --frames N]\n"
    "               [--record FILE [--seed S]] [--verbose]\n"
    "       krumbel --headless (--board FILE | --scene NAME) [--input FILE] [--steps N]\n"
    "               [--seed S] [--data-dir DIR] [--dump -|FILE] [--dump-every K]\n"
    "               [--server URL] [--verbose]\n"
    "       krumbel --write-icon FILE.png\n"
    "       krumbel --help\n"
    "--verbose (or KRUMBEL_VERBOSE=1) also shows the debug lines; README.md says more.\n";

// Writes to stderr and gives exit code 2, whereas --help prints the same text to stdout and exits
// with 0.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "krumbel: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

// A problem with a file or scene named on the command line: one line, no usage text.
int Fail(const std::string& problem) {
    std::fprintf(stderr, "krumbel: %s\n", problem.c_str());
    return 2;
}

int RunGame(const std::vector<std::string>& args) {
    engine::WindowedOptions options;
    // The first scene of a windowed run.
    options.firstScene = scenes::kStart;
    options.windowStatePath = engine::DefaultConfigDir() + "/window.ini";
    std::string boardPath, recordPath;
    bool hasSeed = false;
    unsigned long long seed = 0;
    engine::AppSettings& settings = engine::AppSettings::Current();
    // Loaded before the arguments are parsed, so that a flag overrides the file. settings refers
    // to the shared AppSettings object, so a change made here holds for the whole process.
    shell::LoadSettingsFile(settings);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option;
        // null when the option stands last. The argument is taken whatever it looks like: after
        // "--board --verbose" the board path is "--verbose".
        auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (a == "--software") {
            options.softwareRender = true;
        } else if (a == "--verbose") {
            engine::Log::SetVerbose(true);
        } else if (a == "--fullscreen") {
            options.fullscreen = true;
        } else if (a == "--server") {
            const std::string* v = value();
            if (!v) return Usage("option --server needs a value");
            std::string problem;
            settings.serverUrl = shell::NormaliseServerUrl(*v, problem);
            // An address given by flag has to be usable, so an empty result ends the run; one from
            // the settings file only causes a warning further down.
            if (settings.serverUrl.empty()) return Fail(problem);
        } else if (shell::IsSettingFlag(a)) {
            const std::string* v = value();
            if (!v) return Usage("option " + a + " needs a value");
            shell::ApplySettingFlag(a, *v, settings);
        } else if (a == "--scene" || a == "--board" || a == "--screenshot" || a == "--frames" ||
                   a == "--record" || a == "--seed") {
            const std::string* v = value();
            if (!v) return Usage("option " + a + " needs a value");
            if (a == "--scene") options.firstScene = *v;
            if (a == "--board") boardPath = *v;
            if (a == "--record") recordPath = *v;
            if (a == "--seed") {
                // from_chars stops at the first character it cannot use, so the end must be
                // reached as well: "12x" parses as 12 but is refused. A minus sign is refused too,
                // as seed is unsigned.
                auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                if (ec != std::errc() || ptr != v->data() + v->size())
                    return Usage("--seed takes a whole number");
                hasSeed = true;
            }
            if (a == "--screenshot") options.screenshotPath = *v;
            if (a == "--frames") {
                // The same whole-text check as for the seed, with 0 refused on top.
                auto [ptr, ec] =
                    std::from_chars(v->data(), v->data() + v->size(), options.screenshotFrames);
                if (ec != std::errc() || ptr != v->data() + v->size() ||
                    options.screenshotFrames < 1)
                    return Usage("--frames takes a whole number above 0");
            }
        } else {
            return Usage("unknown option " + a);
        }
    }
    // Runs after the loop, so a board file wins over --scene whichever came first on the command
    // line.
    if (!boardPath.empty()) {
        std::string text, error;
        error = shell::ReadInputFile(boardPath, "board file", text);
        if (!error.empty()) return Fail(error);
        auto board = level::ReadBoardText(text, boardPath, error);
        if (!board) return Fail(error);
        options.firstScene = content::SceneNameForBoard(*board, 0);
        // The lambda carries its own copy of the board, because the local one ends with this block
        // and the builder is called later, during the run.
        options.firstSceneBuilder = [board = *board](const std::string&) {
            content::BuildBoardScene(board);
        };
    }
    // Puts only a name from --scene or the default to this check; a scene name made from a board
    // file skips it.
    if (boardPath.empty())
        if (std::string problem = content::UnknownClassicLevelProblem(options.firstScene);
            !problem.empty())
            return Fail(problem);
    // Without a recording the generator is seeded from the operating system below, so a given seed
    // would have no effect.
    if (hasSeed && recordPath.empty()) return Usage("--seed goes with --record");
    // Declared ahead of world, and locals are destroyed in reverse order, so the recorder outlives
    // the world it is attached to.
    shell::PlayRecorder recorder;
    if (recordPath.empty()) {
        engine::Preferences::SetCurrent(std::make_unique<engine::SqlitePreferencesStore>(
            engine::DefaultDataDir() + "/" + engine::SqlitePreferencesStore::kFileName));
        engine::Random::SeedFromOs();
    } else {
        // A recorded play starts as its headless replay will: fresh preferences (so saved
        // progress is neither used nor touched), a known seed and frames of one physics step.
        engine::Preferences::SetCurrent(std::make_unique<engine::MemoryPreferencesStore>());
        // Gives 1 to 1000000: a draw of 2999999 leaves 999999, plus 1 makes 1000000. The flag
        // hasSeed decides rather than the value, so --seed 0 is kept.
        if (!hasSeed) seed = std::random_device{}() % 1000000 + 1;
        engine::Random::Seed(seed);
        options.fixedFrames = true;
        std::string error;
        // Opened only once the seed is settled, so the recorder gets the seed in use, whether
        // given or drawn.
        if (!recorder.Open(recordPath, seed, error)) return Fail(error);
    }
    // A bad address in the settings file falls back to the embedded server, so the game still
    // plays; the log says why.
    std::string urlProblem;
    if (!settings.serverUrl.empty())
        settings.serverUrl = shell::NormaliseServerUrl(settings.serverUrl, urlProblem);
    if (!urlProblem.empty()) engine::Log::Warning("settings.ini: " + urlProblem);
    shell::ServerConnection server;
    std::string serverProblem;
    // A recording, like the runner, starts no server of its own: the play's times would land
    // in the player's local records.
    const bool withServer = recordPath.empty() || !settings.serverUrl.empty();
    // withServer is tested first, so a recording without an address never calls Open and logs no
    // warning. A recording with --server does use that server. A failed Open does not end the run.
    if (withServer && !server.Open(settings.serverUrl, engine::DefaultDataDir(), serverProblem))
        engine::Log::Warning(serverProblem + "; online features are off for this run");
    RegisterScenes();
    engine::World world;
    // Has to come before RunInWorld, since the frames to record run inside that call.
    if (!recordPath.empty()) recorder.Attach(world);
    return RunInWorld(world, options);
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    (void)argc;
    (void)argv;
    return RunInBrowser();
#else
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A pass of its own ahead of the others, so --help works anywhere on the line, even beside
    // --headless or an unknown option.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    // --headless may stand anywhere too. The runner gets the full list, this flag included, and
    // its result is the exit code.
    for (const auto& a : args)
        if (a == "--headless") return shell::RunHeadless(args);
    // Counts only as the first of exactly two arguments; otherwise it goes to RunGame with the
    // rest. A failed write exits with 1, apart from the 2 that Usage and Fail give.
    if (args.size() == 2 && args[0] == "--write-icon")
        return engine::WritePng(args[1], content::AppIcon()) ? 0 : 1;
    return RunGame(args);
#endif
}
