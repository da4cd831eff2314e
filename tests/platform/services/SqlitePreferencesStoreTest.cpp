#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/SqlitePreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferencesStore;

class SqlitePreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("krumbel-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.sqlite").string();
        engine::Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Files moved aside next to the store.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
                !entry.path().string().ends_with("-wal"))
                found.push_back(entry.path());
        return found;
    }

    void WriteFile(const std::string& content) const {
        std::ofstream(file, std::ios::binary) << content;
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Runs SQL on the file through a connection of its own.
    void Sql(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // A stored file that another process holds exclusively, as a run that is saving does; the
    // caller lets go of the returned connection.
    sqlite3* HeldByAnotherProcess() const {
        Sql("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES ('kept', 1)");
        sqlite3* holder = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        return holder;
    }

    // A damaged file is reported in one line, kept aside, and a working empty store replaces it.
    void ExpectMovedAsideAndFresh(SqlitePreferencesStore& store) {
        EXPECT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_TRUE(engine::Log::Contains("is unusable"));
        EXPECT_EQ(AsideFiles().size(), 1u);
        EXPECT_FALSE(store.HasKey("x"));
        store.SetInt("x", 3);
        store.Commit();
        EXPECT_EQ(SqlitePreferencesStore(file).GetInt("x"), 3);
    }

    // Runs `body` in a child process whose every write fails as on a full disk (a file size limit
    // of 0 bytes, which binds root too); `body` returns 0 when its checks held.
    static void InAChildProcess(const std::function<int(const std::function<void(bool)>&)>& body) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlim_t roomy = limit.rlim_cur;
            auto diskFull = [&](bool full) {
                limit.rlim_cur = full ? 0 : roomy;
                setrlimit(RLIMIT_FSIZE, &limit);
            };
            _exit(body(diskFull));
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the check numbered so failed in the child";
    }

    fs::path dir;
    std::string file;
};

TEST_F(SqlitePreferencesStoreTest, KeepsTypedValuesAcrossReopening) {
    {
        SqlitePreferencesStore store(file);
        store.SetInt("int", -7);
        store.SetFloat("float", 0.3f);
        store.SetString("text", "Łódź, Москва");
        store.SetString("empty", "");
        store.Commit();
    }
    SqlitePreferencesStore store(file);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 0.3f);
    EXPECT_EQ(store.GetString("text"), "Łódź, Москва");
    EXPECT_TRUE(store.HasKey("empty"));
    // The types survive too: an int is not read back as a float.
    EXPECT_EQ(store.GetFloat("int", 1.0f), 1.0f);
    EXPECT_EQ(store.GetInt("float", 1), 1);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(SqlitePreferencesStoreTest, ChangesReachTheFileAtCommitOrDestruction) {
    SqlitePreferencesStore writer(file);
    writer.SetInt("a", 1);
    EXPECT_FALSE(SqlitePreferencesStore(file).HasKey("a"));
    writer.Commit();
    EXPECT_EQ(SqlitePreferencesStore(file).GetInt("a"), 1);

    {
        SqlitePreferencesStore closing(file);
        closing.SetInt("b", 2);
    }
    EXPECT_EQ(SqlitePreferencesStore(file).GetInt("b"), 2);
}

TEST_F(SqlitePreferencesStoreTest, AnUnchangedValueIsNotWrittenBack) {
    SqlitePreferencesStore first(file);
    first.SetInt("k", 1);
    first.Commit();
    {
        SqlitePreferencesStore second(file);
        second.SetInt("k", 2);
    }
    // Rewriting what `first` already holds must not overwrite the other store's change.
    first.SetInt("k", 1);
    first.Commit();
    EXPECT_EQ(SqlitePreferencesStore(file).GetInt("k"), 2);
}

TEST_F(SqlitePreferencesStoreTest, KeysAndTextsAreDataNotSql) {
    const std::string key = "x'); DROP TABLE prefs; --";
    const std::string value = "'; DELETE FROM prefs; --";
    {
        SqlitePreferencesStore store(file);
        store.SetString(key, value);
        store.SetInt("other", 1);
    }
    SqlitePreferencesStore store(file);
    EXPECT_EQ(store.GetString(key), value);
    EXPECT_EQ(store.GetInt("other"), 1);
}

TEST_F(SqlitePreferencesStoreTest, UsesWriteAheadLogging) {
    { SqlitePreferencesStore store(file); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SqlitePreferencesStoreTest, CreatesMissingFolders) {
    const std::string nested = (dir / "a" / "b" / "prefs.sqlite").string();
    {
        SqlitePreferencesStore store(nested);
        store.SetInt("x", 1);
    }
    EXPECT_EQ(SqlitePreferencesStore(nested).GetInt("x"), 1);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(SqlitePreferencesStoreTest, AFileThatIsNoDatabaseIsMovedAside) {
    const std::string garbage = "this is not a database, just some text\n";
    WriteFile(garbage);
    SqlitePreferencesStore store(file);
    ExpectMovedAsideAndFresh(store);
    EXPECT_EQ(ReadFile(AsideFiles().at(0)), garbage);
}

TEST_F(SqlitePreferencesStoreTest, ADatabaseOfAnotherShapeIsMovedAside) {
    Sql("CREATE TABLE prefs (name TEXT, amount INTEGER)");
    SqlitePreferencesStore store(file);
    ExpectMovedAsideAndFresh(store);
}

TEST_F(SqlitePreferencesStoreTest, ADatabaseOfOtherTablesIsMovedAside) {
    Sql("CREATE TABLE scores (uid TEXT, score INTEGER)");
    SqlitePreferencesStore store(file);
    ExpectMovedAsideAndFresh(store);
}

TEST_F(SqlitePreferencesStoreTest, ADamagedDatabaseIsMovedAside) {
    {
        SqlitePreferencesStore store(file);
        for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), "value");
    }
    // Overwrite the pages after the header with noise, as a torn write would.
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 8192u);
    for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = char(i * 131 % 251);
    WriteFile(bytes);

    SqlitePreferencesStore store(file);
    ExpectMovedAsideAndFresh(store);
}

TEST_F(SqlitePreferencesStoreTest, AFolderInThePlaceOfTheFileIsMovedAside) {
    fs::create_directories(file);
    SqlitePreferencesStore store(file);
    ExpectMovedAsideAndFresh(store);
    EXPECT_TRUE(fs::is_directory(AsideFiles().at(0)));
}

TEST_F(SqlitePreferencesStoreTest, AFileLockedByAnotherProcessIsLeftAlone) {
    sqlite3* holder = HeldByAnotherProcess();
    {
        // A short wait: the holder never lets go while this store opens.
        SqlitePreferencesStore store(file, 100);
        EXPECT_TRUE(engine::Log::Contains("kept for this run only"));
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("x", 1);
        EXPECT_EQ(store.GetInt("x"), 1);
    }
    sqlite3_close(holder);
    EXPECT_TRUE(AsideFiles().empty());
    SqlitePreferencesStore store(file);
    EXPECT_EQ(store.GetInt("kept"), 1);
}

TEST_F(SqlitePreferencesStoreTest, AFileBusyWhileItOpensIsWaitedFor) {
    sqlite3* holder = HeldByAnotherProcess();
    // Another process holding the file for half a second, as a run that is saving does.
    std::thread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    });
    SqlitePreferencesStore store(file);
    release.join();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_TRUE(engine::Log::Lines().empty());
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(SqlitePreferencesStoreTest, RunsStartingTogetherOnAFreshFileAllKeepIt) {
    // Each child process opens the fresh file at the same moment and saves one key of its own.
    constexpr int kRuns = 8;
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kRuns; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(gate[1]);
            char byte;
            while (read(gate[0], &byte, 1) > 0) {
            }
            bool healthy = false;
            {
                SqlitePreferencesStore store(file);
                store.SetInt("run" + std::to_string(i), i);
                healthy = store.IsPersistent() && engine::Log::Lines().empty();
            }
            _exit(healthy ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);  // opens the gate for every child at once
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a run saw damage";
    }
    EXPECT_TRUE(AsideFiles().empty());
    SqlitePreferencesStore store(file);
    for (int i = 0; i < kRuns; ++i) EXPECT_EQ(store.GetInt("run" + std::to_string(i), -1), i);
}

TEST_F(SqlitePreferencesStoreTest, ABetterValueStoredByAnotherRunIsKept) {
    SqlitePreferencesStore slow(file);
    {
        SqlitePreferencesStore fast(file);
        fast.SetInt("high", 10, engine::StoredRule::KeepHigher);
        fast.SetInt("low", 50, engine::StoredRule::KeepLowerNonZero);
        fast.SetFloat("lowf", 40.5f, engine::StoredRule::KeepLowerNonZero);
        fast.SetInt("plain", 1);
        fast.SetString("typed", "text");
    }
    // The slow run read the file before the fast one saved.
    slow.SetInt("high", 4, engine::StoredRule::KeepHigher);
    slow.SetInt("low", 70, engine::StoredRule::KeepLowerNonZero);
    slow.SetFloat("lowf", 30.25f, engine::StoredRule::KeepLowerNonZero);
    slow.SetInt("plain", 2);
    slow.SetInt("typed", 3, engine::StoredRule::KeepHigher);
    slow.Commit();
    EXPECT_EQ(slow.GetInt("high"), 10) << "the store takes what the file kept";
    EXPECT_EQ(slow.GetInt("low"), 50);

    SqlitePreferencesStore after(file);
    EXPECT_EQ(after.GetInt("high"), 10);
    EXPECT_EQ(after.GetInt("low"), 50);
    EXPECT_EQ(after.GetFloat("lowf"), 30.25f);
    EXPECT_EQ(after.GetInt("plain"), 2) << "a plain value: the last write wins";
    EXPECT_EQ(after.GetInt("typed"), 3) << "a stored value of another type does not count";
}

TEST_F(SqlitePreferencesStoreTest, AHealthyFileOnAFullDiskStaysAndIsReadWithoutSaving) {
    {
        SqlitePreferencesStore store(file);
        store.SetInt("classic_level_unclocked", 12);
    }
    InAChildProcess([this](const auto& diskFull) {
        diskFull(true);
        SqlitePreferencesStore store(file);
        if (store.IsPersistent()) return 1;
        if (store.GetInt("classic_level_unclocked") != 12) return 2;
        if (engine::Log::Lines().size() != 1 || !engine::Log::Contains("cannot save")) return 3;
        store.SetInt("classic_level_unclocked", 13);
        store.Commit();
        return engine::Log::Lines().size() == 1 ? 0 : 4;
    });
    EXPECT_TRUE(AsideFiles().empty()) << "a full disk is no damage";
    // Once there is room again, the next start finds the progress.
    SqlitePreferencesStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("classic_level_unclocked"), 12);
}

TEST_F(SqlitePreferencesStoreTest, ASaveOnAFullDiskWritesNothingAndIsTriedAgain) {
    InAChildProcess([this](const auto& diskFull) {
        SqlitePreferencesStore store(file);
        store.SetInt("best_classic_time_3", 40, engine::StoredRule::KeepLowerNonZero);
        store.SetInt("classic_level_unclocked", 4, engine::StoredRule::KeepHigher);
        diskFull(true);
        if (store.Commit() || store.SaveError().empty()) return 1;
        if (store.Commit() || engine::Log::Lines().size() != 1) return 2;  // said once
        if (SqlitePreferencesStore(file).HasKey("best_classic_time_3")) return 3;
        diskFull(false);
        return store.Commit() && store.SaveError().empty() ? 0 : 4;
    });
    SqlitePreferencesStore store(file);
    EXPECT_EQ(store.GetInt("best_classic_time_3"), 40);
    EXPECT_EQ(store.GetInt("classic_level_unclocked"), 4);
}

TEST_F(SqlitePreferencesStoreTest, WithoutAPlaceForTheFileItWorksInMemory) {
    WriteFile("a plain file where a folder should be");
    SqlitePreferencesStore store(file + "/prefs.sqlite");
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    store.SetString("name", "Ada");
    store.Commit();
    EXPECT_EQ(store.GetString("name"), "Ada");
}

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        xdg = Saved("XDG_DATA_HOME");
        home = Saved("HOME");
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", xdg);
        Restore("HOME", home);
    }
    static std::optional<std::string> Saved(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> xdg, home;
};

TEST_F(DataDirTest, FollowsXdgDataHomeThenHome) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data/ada", 1);
    EXPECT_EQ(engine::DefaultDataDir(), "/data/ada/krumbel");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::DefaultDataDir(), "/home/ada/.local/share/krumbel");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(engine::DefaultDataDir(), "/home/ada/.local/share/krumbel");
    // A relative XDG path is invalid and ignored.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(engine::DefaultDataDir(), "/home/ada/.local/share/krumbel");
}

}  // namespace
