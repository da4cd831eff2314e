/*
 * Turns ranking rows into label text. Both public builders share Text and differ only in the marks
 * they put around the player's own rows, and every name passes through MarkupSafeName before it is
 * joined in.
 */
#include "gameplay/RankingText.h"

#include "gameplay/FloatToTime.h"
#include "online/PlayerIdentity.h"

namespace ranking {
namespace {

constexpr const char* kTimeFormat = "0:00.0";
// U+2039, the single angle quotation mark: it reads like "<" and starts no tag.
constexpr const char* kSafeAngle = "\u2039";

std::string Value(const online::RankingRow& row, online::RankingValue kind) {
    if (kind == online::RankingValue::Score) return row.value;
    return FloatToTime(float(row.seconds), kTimeFormat);
}

std::string Text(const std::vector<online::RankingRow>& rows, online::RankingValue kind,
                 const char* ownOpen, const char* ownClose) {
    std::string text;
    for (const online::RankingRow& row : rows) {
        // Matched by uid, so another player with the same name is not marked.
        const bool own = online::IsOwnUid(row.uid);
        if (own) text += ownOpen;
        text +=
            std::to_string(row.place) + ". " + MarkupSafeName(row.name) + ": " + Value(row, kind);
        if (own) text += ownClose;
        text += "\n";
    }
    // No rows give an empty string, which makes RankingLabel::ShowList show its hint.
    return text;
}

}  // namespace

std::string PlayerCentredText(const std::vector<online::RankingRow>& rows,
                              online::RankingValue kind) {
    return Text(rows, kind, "** <b>", "</b> **");
}

std::string TopListText(const std::vector<online::RankingRow>& rows, online::RankingValue kind) {
    return Text(rows, kind, "<b>** ", " **</b>");
}

std::string MarkupSafeName(const std::string& name) {
    std::string safe;
    for (size_t i = 0; i < name.size(); ++i) {
        const std::string_view rest = std::string_view(name).substr(i);
        // Only the angle that starts a tag is swapped; the characters after it are copied by the
        // following passes, so the name stays readable.
        if (rest.starts_with("<b>") || rest.starts_with("</b>"))
            safe += kSafeAngle;
        else
            safe += name[i];
    }
    return safe;
}

}  // namespace ranking
