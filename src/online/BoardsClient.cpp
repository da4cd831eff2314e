/*
 * Builds the requests for players' boards and turns their answers into typed values. A Request
 * function only starts an HTTP call and returns the shared request; the caller waits for it and
 * hands the answer text to the matching Read function. Nothing is kept between calls, so the order
 * of a multi-step save lies with the caller. The readers that return an optional give nothing for
 * an answer of the wrong form, which differs from an empty list.
 */
#include "online/BoardsClient.h"

#include "online/ServerRequest.h"
#include "online/WireFormat.h"

namespace online {
namespace {

std::string Int(int value) {
    return std::to_string(value);
}

// The answer is a bare JSON array. ReadJsonList wraps it in an object under the given member name
// before parsing, so [{"id":7}] read as "values" is parsed as {"values":[{"id":7}]}. The name
// therefore need not occur in the answer itself. An answer of [] gives an empty vector, not
// nothing.
std::optional<std::vector<Values>> ReadValues(const std::string& answer,
                                              const std::string& member) {
    const auto list = ReadJsonList(answer, member);
    if (!list) return std::nullopt;
    std::vector<Values> boards;
    for (size_t i = 0; i < list->Size(); ++i) {
        const engine::JsonValue row = list->At(i);
        Values v;
        // The quoted names are the keys on the wire and have to keep the server's spelling,
        // whatever the struct members are called.
        v.id = row.GetInt("id");
        v.uid = row.GetString("uid");
        v.rating = row.GetFloat("rating");
        v.diamods_to_complete = row.GetInt("diamods_to_complete");
        v.creation_date = row.GetInt("creation_date");
        v.publish_date = row.GetInt("publish_date");
        v.is_alive = row.GetInt("is_alive");
        v.finished_count = row.GetInt("finished_count");
        v.tested = row.GetInt("tested");
        boards.push_back(std::move(v));
    }
    return boards;
}

}  // namespace

std::shared_ptr<engine::HttpRequest> RequestNewBoardId(const std::string& uid) {
    return GetFromServer("db_get_set_new_board_id.php", "?uid=" + uid);
}

// White space around the number is ignored, so "42\n" gives 42. A blank answer, "42a" or a number
// too large for int gives nothing.
std::optional<int> ReadNewBoardId(const std::string& answer) {
    return ReadPlainNumber(answer);
}

std::shared_ptr<engine::HttpRequest> RequestAllBoardElements(int boardId) {
    return GetFromServer("get_all_board_elements.php", "?bid=" + Int(boardId));
}

std::optional<std::vector<LoadedElements>> ReadLoadedElements(const std::string& answer) {
    const auto list = ReadJsonList(answer, "loadedElements");
    if (!list) return std::nullopt;
    std::vector<LoadedElements> elements;
    for (size_t i = 0; i < list->Size(); ++i) {
        const engine::JsonValue row = list->At(i);
        namespace m = level::members;
        // The braces fill the record by position: block id, special value, then x and y.
        // RequestInsertBoardElement takes the special value after the positions, so the two orders
        // must not be mixed up.
        elements.push_back(LoadedElements{row.GetInt(m::kBlockId), row.GetInt(m::kSpecialValue),
                                          row.GetFloat(m::kPosX), row.GetFloat(m::kPosY)});
    }
    return elements;
}

// Only an answer that is no list stops here; an empty list still goes to FromRecords as a board
// without elements.
std::optional<level::DecodedRecords> ReadBoardLevel(const std::string& answer) {
    const auto records = ReadLoadedElements(answer);
    if (!records) return std::nullopt;
    return level::FromRecords(*records);
}

std::shared_ptr<engine::HttpRequest> RequestDiamondsToComplete(int boardId) {
    return GetFromServer("get_diamonds_to_complete.php", "?bid=" + Int(boardId));
}

// The blank test has to come first, because ReadPlainNumber gives nothing for a blank answer too
// and the result would be false. With goal at 12, an answer of " \n" returns true and leaves 12,
// "15" returns true and sets 15, and "abc" returns false with goal still 12.
bool ReadDiamondsToComplete(const std::string& answer, int& goal) {
    if (IsBlankAnswer(answer)) return true;
    const std::optional<int> number = ReadPlainNumber(answer);
    if (!number) return false;
    goal = *number;
    return true;
}

// Nothing here chains the requests of a save, so the caller has to send this one before the
// inserts.
std::shared_ptr<engine::HttpRequest> RequestClearBoardElements(int boardId,
                                                               const std::string& uid) {
    return PostToServer("db_clear_board_elements.php", {{"board_id", Int(boardId)}, {"uid", uid}});
}

std::shared_ptr<engine::HttpRequest> RequestInsertBoardElement(int boardId, int blockId, float posX,
                                                               float posY, int specialValue,
                                                               const std::string& uid) {
    // Positions go through FloatText, which writes fixed notation without trailing zeros: 1.5 is
    // sent as "1.5" and 2.0 as "2".
    engine::FormFields fields = {{"board_id", Int(boardId)},
                                 {"element_id", Int(blockId)},
                                 {"element_pos_x", FloatText(posX)},
                                 {"element_pos_y", FloatText(posY)}};
    // For other blocks the specialValue argument is dropped without notice. The uid is appended
    // afterwards so that it stays the last field in both forms, as PostToServer keeps the field
    // order.
    if (level::SendsSpecialValue(blockId)) fields.emplace_back("special_value", Int(specialValue));
    fields.emplace_back("uid", uid);
    return PostToServer("db_insert_user_board_elements.php", fields);
}

std::shared_ptr<engine::HttpRequest> RequestUpdateBoardInfo(int boardId, int diamondsToOpen,
                                                            const std::string& uid) {
    return PostToServer(
        "db_update_user_board_info.php",
        {{"board_id", Int(boardId)}, {"diamonds_to_open", Int(diamondsToOpen)}, {"uid", uid}});
}

// Descending id stands in for newest first; the sort key is fixed here, while RequestAllBoards
// leaves it to the caller.
std::shared_ptr<engine::HttpRequest> RequestUserBoards(const std::string& uid) {
    return GetFromServer("db_get_user_boards.php",
                         "?uid=" + uid + "&order_by=" + "id" + "&direcion=" + "DESC");
}

std::optional<std::vector<Values>> ReadUserBoards(const std::string& answer) {
    return ReadValues(answer, "values");
}

std::shared_ptr<engine::HttpRequest> RequestDeleteUserLevel(int boardId, const std::string& uid) {
    return PostToServer("db_delete_user_level.php", {{"board_id", Int(boardId)}, {"uid", uid}});
}

std::shared_ptr<engine::HttpRequest> RequestPublishUserLevel(int boardId, const std::string& uid) {
    return PostToServer("db_publish_user_level.php", {{"board_id", Int(boardId)}, {"uid", uid}});
}

// Unlike delete and publish, this is a GET whose query calls the board "bid", not a form post with
// "board_id".
std::shared_ptr<engine::HttpRequest> RequestMakePlayerLevelTested(int boardId,
                                                                  const std::string& uid) {
    return GetFromServer("db_make_player_level_tested.php", "?bid=" + Int(boardId) + "&uid=" + uid);
}

// The bid is sent even when no single board is wanted: "rating" with 0 gives
// "?order_by=rating&direcion=DESC&bid=0".
std::shared_ptr<engine::HttpRequest> RequestAllBoards(const std::string& orderBy, int boardId) {
    return GetFromServer("db_get_all_boards.php",
                         "?order_by=" + orderBy + "&direcion=" + "DESC" + "&bid=" + Int(boardId));
}

std::optional<std::vector<Values>> ReadAllBoards(const std::string& answer) {
    return ReadValues(answer, "val");
}

}  // namespace online
