#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Plain-text log. Lines go to stderr (unless muted) and to an in-memory tail that tests read.
// Debug lines (what the game is doing, for its developers) reach stderr only when verbose.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    static constexpr const char* kVerboseVariable = "KRUMBEL_VERBOSE";

    static void Debug(const std::string& text) { Write(Level::Debug, text); }
    static void Info(const std::string& text) { Write(Level::Info, text); }
    static void Warning(const std::string& text) { Write(Level::Warning, text); }
    static void Error(const std::string& text) { Write(Level::Error, text); }
    static void Write(Level level, const std::string& text);

    // The most recent lines, oldest first (bounded so a long run does not grow without end).
    static const std::vector<std::string>& Lines();
    static void Clear();
    static bool Contains(const std::string& fragment);
    static void SetEcho(bool echoToStderr);
    // Verbose from the start when KRUMBEL_VERBOSE is set to anything but "" or "0".
    static void SetVerbose(bool verbose);
    static bool IsVerbose();
};

}  // namespace engine
