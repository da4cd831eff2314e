// Load for the server's benchmarks (run by server/bench/run.sh):
//   krumbel_server_bench seed DB_URL      stores 100,000 classic scores over 57 levels
//   krumbel_server_bench save BASE_URL    saves a 1,000-element board as the game does
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "storage/OpenStore.h"

namespace {

constexpr int kLevels = 57;
constexpr int kScores = 100'000;
// Enough players that every level holds about 1,755 of them.
constexpr int kPlayers = (kScores + kLevels - 1) / kLevels;
constexpr int kSeedThreads = 8;
constexpr int kSaveElements = 1000;

int Seed(const std::string& url) {
    std::string error;
    auto store = server::OpenStore(url, error);
    if (!store) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kSeedThreads; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random(t);
            std::uniform_real_distribution<double> time(20, 600);
            for (int i = t; i < kScores; i += kSeedThreads) {
                const int player = i / kLevels;
                const int level = i % kLevels + 1;
                store->Submit(server::Ranking::ClassicTime, level, "p" + std::to_string(player),
                              "Player" + std::to_string(player), std::round(time(random)), i);
            }
        });
    }
    for (auto& t : threads) t.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seeded %d scores (%d players, %d levels) in %.1f s\n", kScores, kPlayers, kLevels,
                seconds);
    return 0;
}

// "http://127.0.0.1:8080/krumbel/" into host, port and base path.
bool SplitUrl(const std::string& url, std::string& host, int& port, std::string& base) {
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) return false;
    const std::size_t slash = url.find('/', scheme.size());
    const std::string authority = url.substr(scheme.size(), slash - scheme.size());
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string::npos || slash == std::string::npos) return false;
    host = authority.substr(0, colon);
    port = std::atoi(authority.c_str() + colon + 1);
    base = url.substr(slash);
    return port > 0;
}

int Save(const std::string& url) {
    std::string host, base;
    int port = 0;
    if (!SplitUrl(url, host, port, base)) {
        std::fprintf(stderr, "save needs a base URL such as http://127.0.0.1:8080/krumbel/\n");
        return 2;
    }
    httplib::Client client(host, port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string uid = "benchSaver638712345678901234";
    auto id = client.Get((base + "db_get_set_new_board_id.php?uid=" + uid).c_str());
    if (!id || id->status != 200) return 1;
    const std::string bid = id->body;
    const char* form = "application/x-www-form-urlencoded";
    int failed = 0;
    const auto start = std::chrono::steady_clock::now();
    auto clear = client.Post((base + "db_clear_board_elements.php").c_str(),
                             "board_id=" + bid + "&uid=" + uid, form);
    failed += !clear || clear->status != 200;
    for (int i = 0; i < kSaveElements; ++i) {
        const int element = i % 12 + 1;
        std::string fields = "board_id=" + bid + "&element_id=" + std::to_string(element) +
                             "&element_pos_x=" + std::to_string(i % 40) +
                             "&element_pos_y=" + std::to_string(-(i / 40));
        if (element == 8) fields += "&special_value=12";
        fields += "&uid=" + uid;
        auto insert =
            client.Post((base + "db_insert_user_board_elements.php").c_str(), fields, form);
        failed += !insert || insert->status != 200;
    }
    auto update = client.Post((base + "db_update_user_board_info.php").c_str(),
                              "board_id=" + bid + "&diamonds_to_open=25&uid=" + uid, form);
    failed += !update || update->status != 200;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto loaded = client.Get((base + "get_all_board_elements.php?bid=" + bid).c_str());
    const bool whole = loaded && loaded->status == 200 &&
                       std::count(loaded->body.begin(), loaded->body.end(), '{') == kSaveElements;
    std::printf("save of %d elements (1 clear, %d inserts, 1 update): %.3f s, %d failed, %s\n",
                kSaveElements, kSaveElements, seconds, failed,
                whole ? "stored whole" : "NOT stored whole");
    return failed == 0 && whole ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 3 && command == "seed") return Seed(argv[2]);
    if (argc == 3 && command == "save") return Save(argv[2]);
    std::fprintf(stderr, "usage: krumbel_server_bench seed DB_URL | save BASE_URL\n");
    return 2;
}
