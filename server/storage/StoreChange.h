#pragma once
#include <string>

#include "storage/Store.h"

namespace server {

// What a write through this process changed, for the caches of what it reads.
struct StoreChange {
    enum class What {
        // A ranking list: its rows, and the player's name on every list.
        Scores,
        // A board: its information, its elements, or whether it exists or is published.
        Board,
        // Rows of any list (the par times).
        AllScores,
    };
    What what = What::Board;
    Ranking ranking = Ranking::ClassicTime;
    int level = 0;
    // Scores: the player whose row changed (empty when a whole list went) and their name now.
    std::string uid;
    std::string name;
    int boardId = 0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    // Called after the write is committed and before its request is answered.
    virtual void Changed(const StoreChange& change) = 0;
};

}  // namespace server
