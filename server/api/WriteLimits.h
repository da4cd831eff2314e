#pragma once

namespace server {

// The kinds of write counted per client address.
enum class WriteKind { Rating = 1, Completion = 2, NewBoard = 3, Score = 4 };

// How many writes of each kind one client address may make: a bucket of that many per hour that
// refills at the same rate, so a quiet address may spend it at once. 0 is no limit.
struct WriteLimits {
    int ratings = 0;
    int completions = 0;
    int newBoards = 0;
    // Scores and star totals, each of which also stores the player's name.
    int scores = 0;

    // For a server only its own player uses (the game's embedded one).
    static WriteLimits None() { return {}; }
    // Far above what one player does (a rating per board played, a finished players' level
    // every few minutes, a new board now and then, a score at every play's end), far below
    // what buries a rating or a ranking under made-up player ids.
    static WriteLimits Public() { return {10, 30, 10, 300}; }

    int PerHour(WriteKind kind) const {
        switch (kind) {
            case WriteKind::Rating:
                return ratings;
            case WriteKind::Completion:
                return completions;
            case WriteKind::NewBoard:
                return newBoards;
            case WriteKind::Score:
                return scores;
        }
        return 0;
    }
};

}  // namespace server
