/*
 * Answers the requests about players' boards: making, saving, listing, publishing, rating and
 * deleting them. A handler reads all its fields first, checks Ok once, and only then calls the
 * store, because a failed read returns a placeholder that looks like a valid value. Store outcomes
 * become answers through Done or Refused. Saving a board takes several requests in order:
 * ClearBoardElements opens the save, InsertBoardElement adds one element each time, and
 * UpdateBoardInfo commits it. The table at the end ties file names to handlers.
 */
#include <utility>

#include "api/AnswerText.h"
#include "api/Endpoint.h"
#include "level/ElementRecords.h"

namespace server {
namespace {

// A missing or bad field gives 1, which is also a valid board id, so the caller must check Ok
// before using the result. The cast loses nothing, as kMaxId is the largest 32-bit int.
int BoardId(FieldReader& in, const char* key) {
    return static_cast<int>(in.Int(key, 1, kMaxId));
}

// Order keys and directions are looked up here and never reach the SQL as text.
BoardOrder ReadOrder(FieldReader& in) {
    // These names are the only accepted values of order_by, matched exactly and with case. A new
    // sort key needs a row here and its name in the message below.
    static const std::pair<const char*, OrderKey> kKeys[] = {
        {"publish_date", OrderKey::PublishDate},
        {"rating", OrderKey::Rating},
        {"finished_count", OrderKey::FinishedCount},
        {"id", OrderKey::Id},
    };
    BoardOrder order;
    const std::string key = in.Text("order_by");
    // The field's name is spelled this way in the request, and Text finds it only under exactly
    // this key.
    const std::string direction = in.Text("direcion");
    // Also returns when a field read before this call has failed. The order is then just a
    // placeholder, which the caller drops when it checks Ok.
    if (!in.Ok()) return order;
    bool known = false;
    for (const auto& [name, value] : kKeys) {
        if (key == name) order.key = value, known = true;
    }
    if (!known) in.Fail("order_by must be publish_date, rating, finished_count or id");
    // Only upper case passes: "asc" is refused. If order_by was wrong as well, its message is the
    // one kept, because Fail holds on to the first reason.
    if (direction == "ASC" || direction == "DESC") {
        order.descending = direction == "DESC";
    } else {
        in.Fail("direcion must be ASC or DESC");
    }
    return order;
}

ApiResponse NewBoardId(EndpointCall& c) {
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    // A board the player never filled is given out again, and costs no new board.
    if (auto empty = c.store.EmptyBoardOf(uid, c.NowSeconds())) {
        return Answer(200, std::to_string(*empty));
    }
    // OverLimit counts a write when it lets one through, so it runs only once a new board is
    // really needed. Called earlier, it would charge players for bad requests and for getting
    // their empty board back.
    if (auto refused = OverLimit(c, WriteKind::NewBoard)) return *refused;
    return Answer(200, std::to_string(c.store.NewBoard(uid, c.NowSeconds())));
}

ApiResponse AllBoardElements(EndpointCall& c) {
    const int id = BoardId(c.fields, "bid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    // Tells an unknown board from one without elements: the first is refused, the second answers
    // "[]".
    if (!c.store.Board(id)) return Refused(Outcome::NoSuchBoard);
    return JsonAnswer(ElementsJson(c.store.Elements(id)));
}

ApiResponse DiamondsToComplete(EndpointCall& c) {
    const int id = BoardId(c.fields, "bid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    auto board = c.store.Board(id);
    if (!board) return Refused(Outcome::NoSuchBoard);
    return Answer(200, std::to_string(board->diamondsToComplete));
}

// Opens the save that the next two kinds of request continue. Nothing is remembered here between
// requests, so each step sends the board id and uid again and the store ties them together.
ApiResponse ClearBoardElements(EndpointCall& c) {
    const int id = BoardId(c.fields, "board_id");
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    Outcome outcome = c.store.OpenSave(id, uid, c.NowSeconds());
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

ApiResponse InsertBoardElement(EndpointCall& c) {
    FieldReader& in = c.fields;
    const int id = BoardId(in, "board_id");
    ElementRecord e;
    // The element kinds, positions and counts a stored board may hold are the level model's.
    e.blockId = static_cast<int>(in.Int("element_id", level::kFirstRecordId, level::kLastRecordId));
    // The same bound holds on both sides of zero. Real also refuses text such as "nan", so only
    // finite positions reach the store.
    e.posX = in.Real("element_pos_x", -level::kMaxCoordinate, level::kMaxCoordinate);
    e.posY = in.Real("element_pos_y", -level::kMaxCoordinate, level::kMaxCoordinate);
    // Only a fence carries a value; the game sends none for the others.
    const int special = in.Has("special_value")
                            ? static_cast<int>(in.Int("special_value", 0, level::kMaxSpecialValue))
                            : 0;
    const std::string uid = in.Uid("uid");
    if (!in.Ok()) return Answer(400, in.Error());
    // A value sent for a kind that carries none is still range-checked above, then dropped: 3 is
    // stored as 0, while one over the maximum fails the whole request. This waits for the Ok
    // check, because before it blockId may be a placeholder.
    e.specialValue = level::SendsSpecialValue(e.blockId) ? special : 0;
    Outcome outcome = c.store.AddToSave(id, uid, e, c.NowSeconds());
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

// Last step of a save: the diamond count, from 0 to 999, goes to the store together with the
// commit.
ApiResponse UpdateBoardInfo(EndpointCall& c) {
    const int id = BoardId(c.fields, "board_id");
    const int diamonds = static_cast<int>(c.fields.Int("diamonds_to_open", 0, kMaxCount));
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    Outcome outcome = c.store.CommitSave(id, uid, diamonds, c.NowSeconds());
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

ApiResponse UserBoards(EndpointCall& c) {
    const std::string uid = c.fields.Uid("uid");
    // Read after the uid, so with both wrong the answer names the uid.
    const BoardOrder order = ReadOrder(c.fields);
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    return JsonAnswer(BoardsJson(c.store.BoardsOf(uid, order)));
}

ApiResponse DeleteUserLevel(EndpointCall& c) {
    const int id = BoardId(c.fields, "board_id");
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    Outcome outcome = c.store.DeleteBoard(id, uid);
    // Answers with its own text where the other store changes answer through Done.
    return outcome == Outcome::Done ? Answer(200, "level deleted") : Refused(outcome);
}

ApiResponse PublishUserLevel(EndpointCall& c) {
    const int id = BoardId(c.fields, "board_id");
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    Outcome outcome = c.store.Publish(id, uid, c.NowSeconds());
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

// Takes the board id as "bid", unlike the other requests that change a user's board, which send
// "board_id".
ApiResponse MakeLevelTested(EndpointCall& c) {
    const int id = BoardId(c.fields, "bid");
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    Outcome outcome = c.store.MarkTested(id, uid);
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

ApiResponse AllBoards(EndpointCall& c) {
    const BoardOrder order = ReadOrder(c.fields);
    // The field must be present, but unlike in BoardId it may be 0, which is no board's id. The
    // store gets the number as it is and decides what it selects.
    const int only = static_cast<int>(c.fields.Int("bid", 0, kMaxId));
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    return JsonAnswer(BoardsJson(c.store.PublishedBoards(order, only)));
}

ApiResponse RateLevel(EndpointCall& c) {
    const int id = BoardId(c.fields, "level");
    const int rating = static_cast<int>(c.fields.Int("rating", 1, 5));
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    // Comes after the field check, so a malformed request uses up no write. A rating the store
    // then refuses has still been counted.
    if (auto refused = OverLimit(c, WriteKind::Rating)) return *refused;
    Outcome outcome = c.store.Rate(id, uid, rating);
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

ApiResponse IncrementCompleted(EndpointCall& c) {
    const int id = BoardId(c.fields, "level");
    const std::string uid = c.fields.Uid("uid");
    if (!c.fields.Ok()) return Answer(400, c.fields.Error());
    // Completions are counted under their own kind, so they do not use up the client's ratings or
    // new boards.
    if (auto refused = OverLimit(c, WriteKind::Completion)) return *refused;
    Outcome outcome = c.store.CountFinished(id, uid);
    return outcome == Outcome::Done ? Done() : Refused(outcome);
}

}  // namespace

// An entry without an access value counts as Writes, so a new handler that only reads has to say
// so. Marking a writing one ReadsOnly would put its store write on the connection's own thread. A
// false post flag does not mean read-only: NewBoardId and MakeLevelTested both write.
std::vector<Endpoint> BoardEndpoints() {
    return {
        {"db_get_set_new_board_id.php", false, NewBoardId},
        {"get_all_board_elements.php", false, AllBoardElements, Access::ReadsOnly},
        {"get_diamonds_to_complete.php", false, DiamondsToComplete, Access::ReadsOnly},
        {"db_clear_board_elements.php", true, ClearBoardElements},
        {"db_insert_user_board_elements.php", true, InsertBoardElement},
        {"db_update_user_board_info.php", true, UpdateBoardInfo},
        {"db_get_user_boards.php", false, UserBoards, Access::ReadsOnly},
        {"db_delete_user_level.php", true, DeleteUserLevel},
        {"db_publish_user_level.php", true, PublishUserLevel},
        {"db_make_player_level_tested.php", false, MakeLevelTested},
        {"db_get_all_boards.php", false, AllBoards, Access::ReadsOnly},
        {"db_rate_player_challenge_level.php", true, RateLevel},
        {"db_increment_player_challenge_completed.php", true, IncrementCompleted},
    };
}

}  // namespace server
