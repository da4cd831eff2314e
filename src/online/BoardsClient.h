#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/ElementRecords.h"
#include "platform/services/HttpClient.h"

namespace online {

// One element of a stored board; the level model reads and writes lists of them.
using LoadedElements = level::LoadedElements;

// One board of a board list, with the member names it travels under.
struct Values {
    int id = 0;
    // The author, as the server shows it.
    std::string uid;
    float rating = 0;
    int diamods_to_complete = 0;
    // Seconds since 1970-01-01 00:00:00 UTC.
    int creation_date = 0;
    int publish_date = 0;
    // 1 once published.
    int is_alive = 0;
    int finished_count = 0;
    // 1 once the author has finished the board in a test drive.
    int tested = 0;
};

// "db_get_set_new_board_id.php?uid=": a new, empty board of the player; the answer is its id.
std::shared_ptr<engine::HttpRequest> RequestNewBoardId(const std::string& uid);
std::optional<int> ReadNewBoardId(const std::string& answer);

// "get_all_board_elements.php?bid=": the board's elements, in the order stored.
std::shared_ptr<engine::HttpRequest> RequestAllBoardElements(int boardId);
std::optional<std::vector<LoadedElements>> ReadLoadedElements(const std::string& answer);
// The same answer as a players' level, records it cannot hold listed in skipped; nothing for an
// answer that is no list.
std::optional<level::DecodedRecords> ReadBoardLevel(const std::string& answer);

// "get_diamonds_to_complete.php?bid=": the diamonds needed to finish the board.
std::shared_ptr<engine::HttpRequest> RequestDiamondsToComplete(int boardId);
// A blank answer leaves goal as it is; a number sets it. False for anything else, which ends
// the reading routine.
bool ReadDiamondsToComplete(const std::string& answer, int& goal);

// A save is these three in order: the clear, one insert per element in list order, the update.
// Each carries the player's id, so that the server takes them from the board's author only.
std::shared_ptr<engine::HttpRequest> RequestClearBoardElements(int boardId, const std::string& uid);
// special_value is sent only for a fence (level::SendsSpecialValue).
std::shared_ptr<engine::HttpRequest> RequestInsertBoardElement(int boardId, int blockId, float posX,
                                                               float posY, int specialValue,
                                                               const std::string& uid);
std::shared_ptr<engine::HttpRequest> RequestUpdateBoardInfo(int boardId, int diamondsToOpen,
                                                            const std::string& uid);

// "db_get_user_boards.php": the player's own boards, newest first.
std::shared_ptr<engine::HttpRequest> RequestUserBoards(const std::string& uid);
std::optional<std::vector<Values>> ReadUserBoards(const std::string& answer);

// The answer of a delete is only worth the log.
std::shared_ptr<engine::HttpRequest> RequestDeleteUserLevel(int boardId, const std::string& uid);
std::shared_ptr<engine::HttpRequest> RequestPublishUserLevel(int boardId, const std::string& uid);
// "db_make_player_level_tested.php?bid=...&uid=...": the author finished the board in a test
// drive; the server takes it from the author only.
std::shared_ptr<engine::HttpRequest> RequestMakePlayerLevelTested(int boardId,
                                                                  const std::string& uid);

// "db_get_all_boards.php": the published boards by an order key ("publish_date", "rating",
// "finished_count", "id"), descending; a boardId above 0 asks for that board only.
std::shared_ptr<engine::HttpRequest> RequestAllBoards(const std::string& orderBy, int boardId);
std::optional<std::vector<Values>> ReadAllBoards(const std::string& answer);

}  // namespace online
