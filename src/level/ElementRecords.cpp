/*
 * Translates between a stored board's flat list of records and a Level. Both directions put
 * records through RecordProblem, so they agree on which ids and coordinates will do. Reading is
 * lenient: FromRecords leaves out a bad record, notes why and goes on. Writing is strict:
 * ToRecords stops at the first element that cannot be stored and gives no list at all.
 */
#include "level/ElementRecords.h"

#include <cmath>
#include <sstream>

namespace level {
namespace {

// The number as the record carries it, for messages ("2.5", "-3", "nan").
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string CoordinateProblem(const char* member, float value) {
    // The finite test matters for infinities, which equal their own floor; NaN differs from itself
    // and would fail the second test anyhow.
    if (!std::isfinite(value) || std::floor(value) != value)
        return std::string(member) + " " + Number(value) + " is no whole cell";
    // The limit itself is allowed on both sides: 10000 and -10000 pass, 10001 does not. A float
    // holds whole numbers of this size exactly, so the cast to int in FromRecords changes nothing.
    if (std::fabs(value) > float(kMaxCoordinate))
        return std::string(member) + " " + Number(value) + " lies beyond " +
               std::to_string(kMaxCoordinate) + " cells";
    return "";
}

std::string CellText(Cell c) {
    return std::to_string(c.x) + " " + std::to_string(c.y);
}

std::string KindName(Kind kind) {
    return std::string(KindInfo(kind).objectName);
}

}  // namespace

bool SendsSpecialValue(int blockId) {
    const ElementKind* kind = ByRecordId(blockId);
    // An id that names no kind gives false; of the valid ids only 8, the fence, gives true.
    return kind && CarriesCount(kind->kind);
}

std::string RecordProblem(const LoadedElements& record) {
    if (!ByRecordId(record.block_id))
        return "block_id " + std::to_string(record.block_id) + " names no element";
    // The checks run id, posX, posY, and only the first problem found is told.
    if (std::string problem = CoordinateProblem(members::kPosX, record.posX); !problem.empty())
        return problem;
    return CoordinateProblem(members::kPosY, record.posY);
}

DecodedRecords FromRecords(const std::vector<LoadedElements>& records) {
    DecodedRecords out;
    out.level.mode = PlayMode::Player;
    // The record that placed each single-instance kind, and each cell's, for the messages.
    std::vector<size_t> placedBy;
    for (size_t i = 0; i < records.size(); ++i) {
        const LoadedElements& r = records[i];
        const std::string where = "record " + std::to_string(i + 1) + ": ";
        if (std::string problem = RecordProblem(r); !problem.empty()) {
            out.skipped.push_back(where + problem);
            continue;
        }
        // RecordProblem has passed, so ByRecordId gives a row here and the casts below drop no
        // fraction.
        const Kind kind = ByRecordId(r.block_id)->kind;
        const Cell cell{int(r.posX), int(r.posY)};
        if (const Element* taken = out.level.At(cell)) {
            // The pointer's distance from the start of the list is the element's position, which
            // is also its slot in placedBy, as both lists only grow here, one entry for each
            // record placed. With record 2 skipped, placedBy is {0, 2} after record 3, so the
            // element at position 1 is reported as record 3.
            const size_t first = placedBy[size_t(taken - out.level.Elements().data())];
            out.skipped.push_back(where + "cell " + CellText(cell) + " already holds a " +
                                  KindName(taken->kind) + " (record " + std::to_string(first + 1) +
                                  ")");
            continue;
        }
        // For other kinds single is null and no search is made. The first player or gate stays,
        // unlike in Level::Draw, where the new one does.
        if (const Element* single = IsSingleInstance(kind) ? out.level.Find(kind) : nullptr) {
            const size_t first = placedBy[size_t(single - out.level.Elements().data())];
            out.skipped.push_back(where + "a second " + KindName(kind) + " (the first is record " +
                                  std::to_string(first + 1) + ")");
            continue;
        }
        // 0 or below gives none, as the fence's own loaders read it.
        const int count = r.special_value > 0 ? r.special_value : kFenceDefaultCount;
        // The count can be passed for every kind, because Set keeps it for a fence and stores 0
        // otherwise.
        out.level.Set(cell, kind, count);
        placedBy.push_back(i);
    }
    return out;
}

std::optional<std::vector<LoadedElements>> ToRecords(const Level& level, std::string& error) {
    std::vector<LoadedElements> records;
    records.reserve(level.ElementCount());
    for (const Element& e : level.Elements()) {
        const ElementKind& kind = KindInfo(e.kind);
        const std::string where = "cell " + CellText(e.cell) + ": ";
        // Tested before RecordProblem, which would only say that block_id 0 names no element; this
        // message names the kind.
        if (kind.recordId == 0) {
            error = where + "a stored board cannot hold " + KindName(e.kind);
            return std::nullopt;
        }
        const LoadedElements record{kind.recordId, e.specialValue, float(e.cell.x),
                                    float(e.cell.y)};
        // The id is known to be good by now, so what this catches is a cell too far out, such as x
        // 10001.
        if (std::string problem = RecordProblem(record); !problem.empty()) {
            error = where + problem;
            return std::nullopt;
        }
        // Counts of 1 and 999 pass, 0 and 1000 do not. A stored 0 would come back from FromRecords
        // as 1, so the board would change on its way through the server.
        if (CarriesCount(e.kind) && (e.specialValue < 1 || e.specialValue > kMaxSpecialValue)) {
            error = where + "a stored fence opens at 1 to " + std::to_string(kMaxSpecialValue) +
                    " diamonds, not " + std::to_string(e.specialValue) +
                    " (a stored 0 stands for " + std::to_string(kFenceDefaultCount) + ")";
            return std::nullopt;
        }
        records.push_back(record);
    }
    return records;
}

}  // namespace level
