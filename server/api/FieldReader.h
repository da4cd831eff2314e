#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "api/FormFields.h"

namespace server {

// Largest board id or players' level id: the game keeps them in 32-bit ints.
inline constexpr std::int64_t kMaxId = 2'147'483'647;
// Element counts and times, in the units the game sends (a board's positions are the level
// model's).
inline constexpr std::int64_t kMaxCount = 999;
inline constexpr double kMaxTime = 10'000'000;
inline constexpr std::int64_t kMaxScore = 1'000'000'000;
inline constexpr std::size_t kMaxUidLength = 64;

// Reads typed fields strictly: the whole text must be the number, finite and in range. The
// first problem is kept as the reason for a 400 answer; later reads return a placeholder.
class FieldReader {
public:
    explicit FieldReader(const FormFields& fields) : fields(fields) {}

    bool Has(const char* key) const { return fields.find(key) != fields.end(); }
    std::int64_t Int(const char* key, std::int64_t min, std::int64_t max);
    double Real(const char* key, double min, double max);
    // A play's time in seconds: above 0 (no play ends at its start) and at most kMaxTime.
    double Time(const char* key);
    // A player identifier: letters and digits only.
    std::string Uid(const char* key);
    // A display name as rankings show it (see CleanPlayerName).
    std::string Name(const char* key);
    // The raw text of a field that is then looked up among fixed words.
    std::string Text(const char* key);

    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }
    void Fail(std::string reason) {
        if (error.empty()) error = std::move(reason);
    }

private:
    const std::string* Find(const char* key);

    const FormFields& fields;
    std::string error;
};

}  // namespace server
