// Load for the server's benchmarks (run by server/bench/run.sh):
//   krumbel_server_bench seed DB_URL      stores 10,000 players with 100,000 scores and 500
//                                         published boards
//   krumbel_server_bench slow BASE_URL    times ordinary requests while 200 clients send their
//                                         heads a byte a second
//   krumbel_server_bench save BASE_URL    saves a 1,000-element board as the game does
//   krumbel_server_bench page BASE_URL    loads the players' levels page with its 50 previews
//                                         as a browser does, cold, then from the server's
//                                         memory, then revalidated (304)
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "api/ClassicLevels.h"
#include "storage/OpenStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 10'000;
// Each player has a star total, a time-challenge score and times on eight classic levels:
// 100,000 scores in all.
constexpr int kLevelsPerPlayer = 8;
constexpr int kBoards = 500;
constexpr int kElementsPerBoard = 100;
constexpr int kRatingsPerBoard = 5;
constexpr int kSeedThreads = 8;
constexpr int kSaveElements = 1000;
constexpr int kSlowClients = 200;
constexpr auto kSlowRun = std::chrono::seconds(20);
constexpr auto kRequestGap = std::chrono::milliseconds(10);
// A browser loads a page's pictures over this many connections at once.
constexpr int kBrowserConnections = 6;
// Seeded boards spread their elements over a room of this many cells, as a hand-made board
// does, so that their previews are as large as real ones.
constexpr int kBoardWidth = 40;
constexpr int kBoardHeight = 22;

// Player p's classic levels: every fourth level from p % 4 + 1, so each of the 32 levels holds
// 2,500 players (around.lua picks from the same pattern).
int LevelOf(int player, int k) {
    return (player % 4 + 4 * k) % server::kClassicLevelCount + 1;
}

std::string PlayerUid(int player) {
    return "p" + std::to_string(player);
}

void SeedBoards(server::Store& store, int first, int step) {
    std::mt19937 random(first);
    for (int b = first; b < kBoards; b += step) {
        const std::string author = PlayerUid(b * 17 % kPlayers);
        const std::int64_t now = 1'800'000'000 + b;
        const int id = store.NewBoard(author, now);
        store.OpenSave(id, author, now);
        // The room's two corners fix its size; the rest lies anywhere (a cell taken twice is
        // skipped by the readers, as in any stored board).
        store.AddToSave(id, author, {2, 0, 0, 0}, now);
        store.AddToSave(id, author, {2, 0, double(kBoardWidth - 1), double(kBoardHeight - 1)}, now);
        for (int e = 2; e < kElementsPerBoard; ++e) {
            const int element = e % 12 + 1;
            store.AddToSave(id, author,
                            {element, element == 8 ? 3 : 0, double(random() % kBoardWidth),
                             double(random() % kBoardHeight)},
                            now);
        }
        store.CommitSave(id, author, 3, now);
        store.MarkTested(id, author);
        store.Publish(id, author, now);
        for (int r = 0; r < kRatingsPerBoard; ++r) {
            store.Rate(id, PlayerUid(int(random() % kPlayers)), int(random() % 5) + 1);
            store.CountFinished(id, PlayerUid(int(random() % kPlayers)));
        }
    }
}

int Seed(const std::string& url) {
    std::string error;
    auto store = server::OpenStore(url, error);
    if (!store) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kSeedThreads; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 random(t);
            std::uniform_real_distribution<double> time(20, 600);
            for (int p = t; p < kPlayers; p += kSeedThreads) {
                const std::string uid = PlayerUid(p);
                const std::string name = "Player" + std::to_string(p);
                const std::int64_t when = p;
                for (int k = 0; k < kLevelsPerPlayer; ++k) {
                    store->Submit(server::Ranking::ClassicTime, LevelOf(p, k), uid, name,
                                  std::round(time(random)), when);
                }
                store->Submit(server::Ranking::StarTotal, 0, uid, name, double(random() % 320),
                              when);
                store->Submit(server::Ranking::TimeChallengeScore, 0, uid, name,
                              double(random() % 5000), when);
            }
            SeedBoards(*store, t, kSeedThreads);
        });
    }
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("seeded %d players, %d scores, %d boards of %d elements in %.1f s\n", kPlayers,
                kPlayers * (kLevelsPerPlayer + 2), kBoards, kElementsPerBoard, seconds);
    return 0;
}

// "http://127.0.0.1:8080/krumbel/" into host, port and base path.
bool SplitUrl(const std::string& url, std::string& host, int& port, std::string& base) {
    // Both the port and the slash after it are required: the example gives port 8080 and base
    // "/krumbel/".
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) return false;
    const std::size_t slash = url.find('/', scheme.size());
    // Without a slash the count becomes huge and substr takes the rest of the text; the check
    // below then rejects the URL.
    const std::string authority = url.substr(scheme.size(), slash - scheme.size());
    const std::size_t colon = authority.rfind(':');
    if (colon == std::string::npos || slash == std::string::npos) return false;
    host = authority.substr(0, colon);
    // atoi yields 0 when no digits follow the colon, which the final test turns into a failure.
    port = std::atoi(authority.c_str() + colon + 1);
    base = url.substr(slash);
    return port > 0;
}

int Connect(const std::string& host, int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// 200 clients send a request head a byte a second and start again whenever the server closes
// them; meanwhile one ordinary client asks for player-centred rankings over a kept-alive
// connection, and every answer's time is taken.
int Slow(const std::string& url) {
    std::string host, base;
    int port = 0;
    if (!SplitUrl(url, host, port, base)) {
        std::fprintf(stderr, "slow needs a base URL such as http://127.0.0.1:8080/krumbel/\n");
        return 2;
    }
    const std::string head = "GET " + base + "db_get_scores.php?lid=1 HTTP/1.1\r\nHost: x\r\n";
    std::atomic<bool> done{false};
    std::atomic<int> restarts{0};
    std::thread slow([&] {
        std::vector<int> fds(kSlowClients, -1);
        while (!done) {
            for (int& fd : fds) {
                if (fd < 0) {
                    fd = Connect(host, port);
                    if (fd >= 0 && send(fd, head.data(), head.size(), MSG_NOSIGNAL) < 0) {
                        close(fd);
                        fd = -1;
                    }
                    continue;
                }
                char byte = 'X';
                char ignored[512];
                // An answer (the deadline's 408) or a close ends this client's try.
                if (recv(fd, ignored, sizeof ignored, MSG_DONTWAIT) >= 0 ||
                    send(fd, &byte, 1, MSG_NOSIGNAL) != 1) {
                    close(fd);
                    fd = -1;
                    ++restarts;
                }
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        for (int fd : fds) {
            if (fd >= 0) close(fd);
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(2));

    httplib::Client client(host, port);
    client.set_keep_alive(true);
    client.set_read_timeout(30, 0);
    std::mt19937 random(7);
    std::vector<double> times;
    int failed = 0;
    const auto end = Clock::now() + kSlowRun;
    while (Clock::now() < end) {
        const int player = int(random() % kPlayers);
        const std::string target = base + "db_get_scores.php?uid=" + PlayerUid(player) +
                                   "&lid=" + std::to_string(LevelOf(player, int(random() % 8)));
        const auto start = Clock::now();
        auto answer = client.Get(target.c_str());
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        failed += !answer || answer->status != 200;
        std::this_thread::sleep_for(kRequestGap);
    }
    done = true;
    slow.join();
    std::printf(
        "with %d slow clients (%d restarts after the deadline): %zu rankings, %d failed, "
        "p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
        kSlowClients, restarts.load(), times.size(), failed, Percentile(times, 0.5),
        Percentile(times, 0.99), Percentile(times, 1.0));
    return failed == 0 ? 0 : 1;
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
    const auto start = Clock::now();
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
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    auto loaded = client.Get((base + "get_all_board_elements.php?bid=" + bid).c_str());
    const bool whole = loaded && loaded->status == 200 &&
                       std::count(loaded->body.begin(), loaded->body.end(), '{') == kSaveElements;
    std::printf("save of %d elements (1 clear, %d inserts, 1 update): %.3f s, %d failed, %s\n",
                kSaveElements, kSaveElements, seconds, failed,
                whole ? "stored whole" : "NOT stored whole");
    return failed == 0 && whole ? 0 : 1;
}

struct Fetched {
    int status = 0;
    std::string body;
    std::string etag;
};

// Fetches every path over kBrowserConnections kept-alive connections at once, each with the
// If-None-Match of `tags` when given.
std::vector<Fetched> FetchAll(const std::string& host, int port,
                              const std::vector<std::string>& paths,
                              const std::vector<std::string>* tags) {
    std::vector<Fetched> results(paths.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> connections;
    for (int c = 0; c < kBrowserConnections; ++c) {
        connections.emplace_back([&] {
            httplib::Client client(host, port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (std::size_t i = next++; i < paths.size(); i = next++) {
                httplib::Headers headers;
                if (tags) headers.emplace("If-None-Match", (*tags)[i]);
                // A 304 has no length, so a client must not wait for a body: the request
                // closes its connection, and the next one opens a new one.
                if (tags) headers.emplace("Connection", "close");
                auto answer = client.Get(paths[i].c_str(), headers);
                if (!answer) continue;
                results[i] = {answer->status, answer->body, answer->get_header_value("ETag")};
            }
        });
    }
    for (auto& c : connections) c.join();
    return results;
}

int PageWithPreviews(const std::string& url) {
    std::string host, base;
    int port = 0;
    if (!SplitUrl(url, host, port, base)) {
        std::fprintf(stderr, "page needs a base URL such as http://127.0.0.1:8080/krumbel/\n");
        return 2;
    }
    const std::string page = base + "boards";
    std::vector<std::string> previews;
    std::vector<std::string> tags;
    int failed = 0;
    for (const char* round : {"cold", "kept", "revalidated"}) {
        const bool revalidate = std::string(round) == "revalidated";
        const auto start = Clock::now();
        std::vector<Fetched> html = FetchAll(host, port, {page}, nullptr);
        const double pageMs =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (previews.empty()) {
            const std::regex picture("preview/board-[0-9]+\\.png");
            std::set<std::string> unique;
            for (auto it = std::sregex_iterator(html[0].body.begin(), html[0].body.end(), picture);
                 it != std::sregex_iterator(); ++it) {
                unique.insert(base + it->str());
            }
            previews.assign(unique.begin(), unique.end());
        }
        const std::vector<Fetched> pictures =
            FetchAll(host, port, previews, revalidate ? &tags : nullptr);
        const double totalMs =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        int ok = 0, unchanged = 0;
        std::size_t bytes = 0;
        tags.clear();
        for (const Fetched& f : pictures) {
            ok += f.status == 200;
            unchanged += f.status == 304;
            bytes += f.body.size();
            tags.push_back(f.etag);
        }
        failed += html[0].status != 200 || ok + unchanged != static_cast<int>(previews.size());
        std::printf(
            "%-11s the players' levels page (%zu bytes) in %.1f ms, with its %zu previews "
            "(%d new, %d unchanged, %zu kB) in %.1f ms\n",
            round, html[0].body.size(), pageMs, previews.size(), ok, unchanged, bytes / 1024,
            totalMs);
    }
    return failed == 0 && previews.size() >= 50 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 3 && command == "seed") return Seed(argv[2]);
    if (argc == 3 && command == "slow") return Slow(argv[2]);
    if (argc == 3 && command == "save") return Save(argv[2]);
    if (argc == 3 && command == "page") return PageWithPreviews(argv[2]);
    std::fprintf(stderr,
                 "usage: krumbel_server_bench seed DB_URL | slow BASE_URL | save BASE_URL |"
                 " page BASE_URL\n");
    return 2;
}
