/*
 * Builds the HTML of each page from records and ranking rows that the caller hands in. Small
 * helpers turn them into tables and cards, the page functions join these into a body, and
 * html::Page adds the frame. Names and pseudonyms are escaped where they are inserted. The base is
 * escaped for the links made here but passed on unescaped to html::Page, which does its own
 * escaping.
 */
#include "site/Pages.h"

#include <algorithm>

#include "site/Html.h"

namespace server::pages {
namespace {

using html::Escape;

// The first string is what the order parameter of a link carries, the second what the reader sees.
// Both go into the page without escaping, so they have to stay plain text, and the first must also
// be fit for a URL.
const BoardListOrder kOrders[] = {
    {"newest", "Newest", {OrderKey::PublishDate, true}},
    {"rating", "Best rated", {OrderKey::Rating, true}},
    {"completions", "Most completed", {OrderKey::FinishedCount, true}},
};

// Adding 0.5 before the cast rounds a value that is not negative to the nearest whole number, so
// 1234.6 is shown as 1235. Times are passed on with their fraction, which html::Clock needs for
// the tenths.
std::string Value(double value, bool times) {
    return times ? html::Clock(value) : html::Count(static_cast<std::int64_t>(value + 0.5));
}

// The pseudonym follows the name so that two players who chose the same name can be told apart.
std::string Player(const RankedList::Row& row) {
    return Escape(row.name) + "<span class=\"who\">" + Escape(row.pseudonym) + "</span>";
}

// The place is just the position in rows, so they must arrive sorted with the best first, and
// equal values still get places of their own. heading is inserted as HTML without escaping; the
// callers here pass literals.
std::string RankingTable(Rows rows, std::size_t count, bool times, std::string_view heading) {
    if (rows.empty()) return "<p class=\"empty\">No entries yet.</p>\n";
    std::string out =
        "<table>\n<thead><tr><th class=\"place\">Place</th><th>Player</th>"
        "<th class=\"value\">" +
        std::string(heading) + "</th></tr></thead>\n<tbody>\n";
    // count is only an upper bound, and a shorter list is shown whole.
    const std::size_t shown = std::min(count, rows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        out += "<tr><td class=\"place\">" + std::to_string(i + 1) + "</td><td class=\"player\">" +
               Player(rows[i]) + "</td><td class=\"value\">" + Value(rows[i].value, times) +
               "</td></tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

std::string RatingFact(double rating) {
    // Zero or less is taken as having no rating, so it never appears as a score of "0.0".
    if (rating <= 0) return "<span class=\"muted\">not rated yet</span>";
    return "<span title=\"Rating\"><span class=\"stars\">\u2605</span> " + html::Rating(rating) +
           "</span>";
}

std::string Completions(int count) {
    return html::Count(count) + (count == 1 ? " completion" : " completions");
}

std::string BoardCard(std::string_view base, const BoardRecord& board) {
    const std::string b = Escape(base);
    const std::string id = std::to_string(board.id);
    // The card is a list item and needs a ul around it, which the callers write. The picture is
    // only linked, and with lazy loading the browser can put off asking for it until it is about
    // to scroll into view.
    return "<li class=\"card\"><a href=\"" + b + "boards/" + id + "\"><img src=\"" + b +
           "preview/board-" + id + ".png\" alt=\"The board of level ID " + id +
           "\" loading=\"lazy\"></a><div class=\"about\"><a class=\"title\" href=\"" + b +
           "boards/" + id + "\">Level ID " + id + "</a><div class=\"facts\">" +
           RatingFact(board.rating) + "<span>" + Completions(board.finishedCount) +
           "</span><span>" + html::Date(board.publishDate) + "</span></div></div></li>\n";
}

std::string ClassicLevelCard(std::string_view base, const ClassicCard& card) {
    const std::string b = Escape(base);
    const std::string n = std::to_string(card.level);
    std::string best = "<span class=\"empty\">No entries yet</span>";
    // front() may be called only on a list that has entries. It is the record to show because the
    // rows come with the best first.
    if (!card.best.empty()) {
        best = "<span>Best " + html::Clock(card.best.front().value) + " " +
               Escape(card.best.front().name) + "</span>";
    }
    return "<li class=\"card\"><a href=\"" + b + "levels/" + n + "\"><img src=\"" + b +
           "preview/level-" + n + ".png\" alt=\"The board of level " + n +
           "\" loading=\"lazy\"></a><div class=\"about\"><a class=\"title\" href=\"" + b +
           "levels/" + n + "\">Level " + n + "</a><div class=\"facts\">" + best +
           "</div></div></li>\n";
}

}  // namespace

std::span<const BoardListOrder> BoardListOrders() {
    return kOrders;
}

int BoardPages(std::size_t boards) {
    // Division rounded up: at 10 boards a page, 21 boards give (21 + 9) / 10 = 3 pages. An empty
    // list still counts as one page, so page 1 exists at all times.
    return std::max(1, static_cast<int>((boards + kBoardsPerPage - 1) / kBoardsPerPage));
}

// Joins the classic levels, the two short rankings and the newest boards in the order they appear
// on the page. The lists are shown in the order given, with the rankings cut to kHomeRows and the
// boards to kHomeBoards.
std::string Home(std::string_view base, std::span<const ClassicCard> classic, Rows timeChallenge,
                 Rows stars, std::span<const BoardRecord> newestBoards) {
    const std::string b = Escape(base);
    // The id is the target of the "#levels" link in the header that html::Page writes, so the two
    // have to change together.
    std::string body = "<h2 id=\"levels\">Classic levels</h2>\n<ul class=\"cards\">\n";
    for (const ClassicCard& card : classic) body += ClassicLevelCard(base, card);
    body += "</ul>\n<div class=\"columns\">\n<section>\n<h2>Time challenge</h2>\n";
    body += RankingTable(timeChallenge, kHomeRows, false, "Score");
    body += "<p><a href=\"" + b + "time\">The best 100</a></p>\n</section>\n";
    body += "<section>\n<h2>Best players by stars</h2>\n";
    body += RankingTable(stars, kHomeRows, false, "Stars");
    body += "<p><a href=\"" + b + "players\">The best 100 by stars and by score</a></p>\n";
    body += "</section>\n</div>\n<h2>Newest players' levels</h2>\n";
    if (newestBoards.empty()) {
        body += "<p class=\"empty\">No published levels yet.</p>\n";
    } else {
        body += "<ul class=\"cards\">\n";
        const std::size_t shown = std::min(kHomeBoards, newestBoards.size());
        for (std::size_t i = 0; i < shown; ++i) body += BoardCard(base, newestBoards[i]);
        body += "</ul>\n<p><a href=\"" + b + "boards\">All players' levels</a></p>\n";
    }
    return html::Page(base, "Rankings", body);
}

// board supplies only the goal and the size in cells for the text; the browser fetches the picture
// by its own address. The times in rows are shown through html::Clock.
std::string ClassicLevel(std::string_view base, int level, int levelCount,
                         const level::Level& board, Rows rows) {
    const std::string b = Escape(base);
    const std::string n = std::to_string(level);
    std::string body = "<figure class=\"picture\"><img src=\"" + b + "preview/level-" + n +
                       "-large.png\" alt=\"The board of level " + n + "\"></figure>\n";
    body += "<div class=\"facts\"><span>" + html::Count(board.goal) +
            " diamonds open the gate</span><span>" + html::Count(board.Width()) + " \u00d7 " +
            html::Count(board.Height()) + " cells</span></div>\n";
    body += "<div class=\"pages\">";
    // Levels are numbered from 1 to levelCount, so the first has no link back and the last none
    // forward.
    if (level > 1)
        body += "<a href=\"" + b + "levels/" + std::to_string(level - 1) + "\">\u2190 Level " +
                std::to_string(level - 1) + "</a>";
    if (level < levelCount)
        body += "<a href=\"" + b + "levels/" + std::to_string(level + 1) + "\">Level " +
                std::to_string(level + 1) + " \u2192</a>";
    body += "</div>\n<h2>The best 100</h2>\n";
    body += RankingTable(rows, kTopRows, true, "Time");
    return html::Page(base, "Level " + n, body);
}

std::string TimeChallenge(std::string_view base, Rows rows) {
    std::string body =
        "<p class=\"muted\">The endless challenge: boards one after another, "
        "growing, against the clock. Each player's best score.</p>\n";
    body += RankingTable(rows, kTopRows, false, "Score");
    return html::Page(base, "Time challenge", body);
}

// The two tables come from separate lists, so a player may stand in both, at different places.
std::string BestPlayers(std::string_view base, Rows stars, Rows scores) {
    std::string body =
        "<div class=\"columns\">\n<section>\n<h2>By stars</h2>\n"
        "<p class=\"muted\">All the stars of the classic levels.</p>\n";
    body += RankingTable(stars, kTopRows, false, "Stars");
    body +=
        "</section>\n<section>\n<h2>By score</h2>\n"
        "<p class=\"muted\">The best score of the time challenge.</p>\n";
    body += RankingTable(scores, kTopRows, false, "Score");
    body += "</section>\n</div>\n";
    return html::Page(base, "Best players", body);
}

// boards is the whole list, already sorted by order: this function cuts out one page and writes
// the links but sorts nothing. page counts from 1 and must not be more than BoardPages gives for
// the list.
std::string Boards(std::string_view base, std::span<const BoardRecord> boards,
                   const BoardListOrder& order, int page) {
    const std::string b = Escape(base);
    const int pages = BoardPages(boards.size());
    const auto link = [&](std::string_view orderName, int toPage) {
        // The ampersand is written as an entity because the link goes into an attribute. Page 1 is
        // left out of the address, so the first page of an order has the same link wherever it is
        // made.
        return b + "boards?order=" + std::string(orderName) +
               (toPage > 1 ? "&amp;page=" + std::to_string(toPage) : "");
    };
    std::string body = "<div class=\"orders\"><span class=\"muted\">Order:</span>";
    for (const BoardListOrder& o : kOrders) {
        // The current order is shown as plain text and the others as links. Those lead to page 1,
        // since a page number means nothing once the list is sorted another way.
        body += o.name == order.name
                    ? "<strong>" + std::string(o.label) + "</strong>"
                    : "<a href=\"" + link(o.name, 1) + "\">" + std::string(o.label) + "</a>";
    }
    body += "</div>\n";
    if (boards.empty()) {
        body += "<p class=\"empty\">No published levels yet.</p>\n";
        return html::Page(base, "Players' levels", body);
    }
    // At 10 boards a page, page 3 of 21 boards starts at index 20 and ends at min(21, 30) = 21, so
    // it shows one card.
    const std::size_t first = static_cast<std::size_t>(page - 1) * kBoardsPerPage;
    const std::size_t end = std::min(boards.size(), first + kBoardsPerPage);
    body += "<ul class=\"cards\">\n";
    for (std::size_t i = first; i < end; ++i) body += BoardCard(base, boards[i]);
    body += "</ul>\n<div class=\"pages\">";
    if (page > 1) body += "<a href=\"" + link(order.name, page - 1) + "\">\u2190 Previous</a>";
    body += "<span class=\"muted\">Page " + std::to_string(page) + " of " + std::to_string(pages) +
            "</span>";
    if (page < pages) body += "<a href=\"" + link(order.name, page + 1) + "\">Next \u2192</a>";
    body += "</div>\n";
    return html::Page(
        base,
        page > 1 ? "Players' levels, page " + std::to_string(page) : std::string("Players' levels"),
        body);
}

// The page of one published board. Its id appears in the picture's address and again in the text,
// where the player reads what to search for in the game.
std::string Board(std::string_view base, const BoardRecord& board, Rows rows) {
    const std::string b = Escape(base);
    const std::string id = std::to_string(board.id);
    std::string body = "<figure class=\"picture\"><img src=\"" + b + "preview/board-" + id +
                       "-large.png\" alt=\"The board of level ID " + id + "\"></figure>\n";
    body += "<div class=\"facts\">" + RatingFact(board.rating) + "<span>" +
            Completions(board.finishedCount) + "</span><span>" +
            html::Count(board.diamondsToComplete) + " diamonds to collect</span><span>published " +
            html::Date(board.publishDate) +
            "</span></div>\n<p class=\"muted\">Play it in the game: Players' levels, search for "
            "level ID " +
            id + ".</p>\n<h2>The best 100</h2>\n";
    body += RankingTable(rows, kTopRows, true, "Time");
    return html::Page(base, "Level ID " + id, body);
}

// Returns only the page's text; the response status is up to the caller.
std::string NotFound(std::string_view base) {
    return html::Page(base, "Not found",
                      "<p>There is no such page here. <a href=\"" + Escape(base) +
                          "\">Back to the rankings</a>.</p>\n");
}

}  // namespace server::pages
