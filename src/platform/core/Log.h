#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Plain-text log. Lines go to stderr (unless muted) and to an in-memory tail that tests read.
class Log {
public:
    enum class Level { Info, Warning, Error };
    static void Info(const std::string& text) { Write(Level::Info, text); }
    static void Warning(const std::string& text) { Write(Level::Warning, text); }
    static void Error(const std::string& text) { Write(Level::Error, text); }
    static void Write(Level level, const std::string& text);

    // The most recent lines, oldest first (bounded so a long run does not grow without end).
    static const std::vector<std::string>& Lines();
    static void Clear();
    static bool Contains(const std::string& fragment);
    static void SetEcho(bool echoToStderr);
};

}  // namespace engine
