#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunningServer.h"
#include "Server.h"
#include "TestDatabase.h"
#include "storage/OpenStore.h"
#include "storage/ParTimes.h"

namespace server {
namespace {

// The last step of a solution file as the headless runner reads it: "STEP ..." lines, "#"
// comments.
int LastStep(const std::filesystem::path& solution) {
    std::ifstream in(solution);
    std::string line;
    int last = 0;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int step = 0;
        if (words >> step) last = std::max(last, step);
    }
    return last;
}

TEST(ParTimesTest, NineFromEverySolutionsTimeToFourTimesIt) {
    const std::vector<ParTime> pars = ClassicParTimes();
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KRUMBEL_LEVELS_DIR)) {
        if (entry.path().extension() != ".solution") continue;
        const int level = std::stoi(entry.path().stem().string());
        const double solution = LastStep(entry.path()) * 0.025;
        std::vector<double> times;
        for (const ParTime& par : pars)
            if (par.level == level) times.push_back(par.seconds);
        ASSERT_EQ(times.size(), 9u) << "level " << level;
        EXPECT_EQ(times.front(), std::floor(solution)) << "level " << level;
        EXPECT_EQ(times.back(), std::floor(4 * solution)) << "level " << level;
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << "level " << level;
        ++levels;
    }
    EXPECT_GE(levels, 30);
    EXPECT_EQ(pars.size(), 9u * levels);
}

// A player alone on a server with par times: ten stars only below the solution's time, one
// beyond four times it; the pars show in the level's lists.
TEST(ParTimesTest, ThePlayersStarsOnAServerWithParTimes) {
    ServerOptions options;
    options.parTimes = true;
    testing::RunningServer server("sqlite", options);
    const std::vector<ParTime> pars = ClassicParTimes();
    // Each player alone on a level of their own, beside its nine pars.
    const auto better = [&](int index, double offset, bool slowest) {
        const ParTime& par = pars.at(9 * index + (slowest ? 8 : 0));
        std::ostringstream form;
        form << "uid=me" << index << "&time=" << par.seconds + offset << "&level=" << par.level
             << "&name=Me";
        return nlohmann::json::parse(server.PostOk("dn_get_starts_for_this_level.php", form.str()))
            .size();
    };
    EXPECT_EQ(better(0, -1, false), 0u);
    // An equal time ranks after the par, which was there first.
    EXPECT_EQ(better(1, 0, false), 1u);
    EXPECT_EQ(better(2, -1, true), 8u);
    EXPECT_EQ(better(3, 0, true), 9u);
    const int level = pars.at(0).level;
    const std::string top = server.GetOk("db_get_scores.php?lid=" + std::to_string(level));
    EXPECT_NE(top.find("|Par 10\u2605|"), std::string::npos) << top;
    EXPECT_NE(top.find("|Par 2\u2605|"), std::string::npos) << top;
    EXPECT_EQ(std::count(top.begin(), top.end(), '#'), 10);
}

TEST(ParTimesTest, AServerStartedWithoutThemHasNone) {
    testing::TestDatabase database("sqlite");
    const auto startStop = [&](bool parTimes) {
        ServerOptions options;
        options.db = database.Url();
        options.parTimes = parTimes;
        options.log = [](std::string_view) {};
        Server running(options);
        std::string error;
        ASSERT_TRUE(running.Start(error)) << error;
        running.Stop();
    };
    const auto rows = [&] {
        std::string error;
        auto store = OpenStore(database.Url(), error);
        return store ? store->Top(Ranking::ClassicTime, 1, 100).size() : 0u;
    };
    startStop(false);
    EXPECT_EQ(rows(), 0u);
    startStop(true);
    EXPECT_EQ(rows(), 9u);
    startStop(false);
    EXPECT_EQ(rows(), 0u);
}

}  // namespace
}  // namespace server
