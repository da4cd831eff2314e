/*
 * Turns a GET or HEAD path under the base into a target, a kind with one normalised key, and
 * answers it from an in-memory cache for that kind. ServeKept uses only what is already fresh for
 * pages and pictures, while Serve makes a missing answer through MakePage or MakePicture and keeps
 * it. Both end in Answer, which sets the headers and chooses between the body and a 304. Changed
 * is the other way in: a write to the store drops the kept answers it may have altered.
 */
#include "site/Site.h"

#include <exception>
#include <limits>

#include "api/ClassicLevels.h"
#include "api/FieldReader.h"
#include "api/FormFields.h"
#include "api/Pseudonym.h"
#include "level/ElementRecords.h"
#include "site/ClassicBoards.h"
#include "site/Pages.h"
#include "site/Png.h"
#include "site/SiteStyle.h"

namespace server {
namespace {

// Pages and pictures kept at once; a picture's file is a few tens of kilobytes, a large one
// a few hundred.
constexpr std::size_t kKeptPages = 512;
constexpr std::size_t kKeptThumbnails = 2048;
constexpr std::size_t kKeptLargePictures = 256;

// Answer compares an answer's content type with this text to decide on the page headers, so HTML
// answers must be made with this constant.
constexpr const char* kHtml = "text/html; charset=utf-8";
// The pages run no script and load nothing from elsewhere; saying so keeps a name that slipped
// past the escaping from ever running.
constexpr const char* kPagePolicy =
    "default-src 'none'; img-src 'self'; style-src 'self'; base-uri 'none'; "
    "form-action 'none'; frame-ancestors 'none'";

// Xors in one byte and then multiplies, wrapping modulo 2^64, so the order of the bytes counts.
// Passing an earlier result as `hash` continues it: "b" hashed from the hash of "a" equals the
// hash of "ab".
std::uint64_t Fnv(std::string_view bytes, std::uint64_t hash = 1469598103934665603ull) {
    for (const char c : bytes) {
        // Without the cast a byte above 127 could be negative and flip the upper bits of the hash
        // as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The tag depends on the body alone, so a page made again with the same content keeps its tag and
// still earns a 304.
std::string EtagOf(std::string_view body) {
    static const char kHex[] = "0123456789abcdef";
    std::uint64_t hash = Fnv(body);
    // Starts as 18 quotes; the loop fills places 16 down to 1 from the lowest hex digit up and
    // leaves the outer two. A hash of 0x2f gives fourteen zeros and then 2f, in quotes.
    std::string tag(18, '"');
    for (int i = 16; i >= 1; --i, hash >>= 4) tag[static_cast<std::size_t>(i)] = kHex[hash & 15];
    return tag;
}

std::shared_ptr<const Site::Made> Make(int status, const char* type, std::string body) {
    auto made = std::make_shared<Site::Made>();
    made->status = status;
    made->contentType = type;
    // Must come before the next line, which moves the body away.
    made->etag = EtagOf(body);
    made->body = std::move(body);
    return made;
}

// A number as a path names it: digits only, no leading zero, 1 to kMaxId.
std::optional<int> PathNumber(std::string_view text) {
    // Ten digits at most keep the value far inside 64 bits, so the check against kMaxId sees the
    // true number. Refusing a leading zero also refuses "0" and leaves each number one spelling:
    // "7" passes, "07" does not.
    if (text.empty() || text.size() > 10 || text.front() == '0') return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kMaxId) return std::nullopt;
    return static_cast<int>(value);
}

// "If-None-Match: "a", W/"b"" names the tag (weakly or not), or "*" any.
bool NamesTag(std::string_view header, std::string_view etag) {
    while (!header.empty()) {
        const std::size_t comma = header.find(',');
        std::string_view one = header.substr(0, comma);
        // After the last entry the header becomes empty, which ends the loop.
        header = comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
        while (!one.empty() && (one.front() == ' ' || one.front() == '\t')) one.remove_prefix(1);
        while (!one.empty() && (one.back() == ' ' || one.back() == '\t')) one.remove_suffix(1);
        // A weak tag counts as a match here, so W/"a" is compared as "a", quotes included.
        if (one.starts_with("W/")) one.remove_prefix(2);
        if (one == "*" || one == etag) return true;
    }
    return false;
}

// Asks the store for a single row instead of loading a whole list through the ranking cache; a
// level without results gives an empty vector.
std::vector<RankedList::Row> FirstRow(Store& store, Ranking ranking, int level) {
    std::vector<RankedList::Row> rows;
    for (RankedRow& row : store.Top(ranking, level, 1)) {
        RankedList::Row shown;
        // Has to read the uid before the next line moves it out of the row.
        shown.pseudonym = Pseudonym(row.uid);
        shown.uid = std::move(row.uid);
        shown.name = std::move(row.name);
        shown.value = row.value;
        rows.push_back(std::move(shown));
    }
    return rows;
}

// Fingerprint of what a board's picture is drawn from. The separators keep neighbouring numbers
// apart, as 1,23 and 12,3 would otherwise both read 123. The order of the elements counts too, so
// a reordered board is drawn again.
std::uint64_t SourceOf(const std::vector<ElementRecord>& elements) {
    std::uint64_t hash = Fnv("board");
    for (const ElementRecord& e : elements) {
        const std::string record = std::to_string(e.blockId) + "," +
                                   std::to_string(e.specialValue) + "," + std::to_string(e.posX) +
                                   "," + std::to_string(e.posY) + ";";
        hash = Fnv(record, hash);
    }
    return hash;
}

}  // namespace

Site::Site(std::string base, Store& store, RankingCache& rankings)
    : base(std::move(base)),
      store(store),
      rankings(rankings),
      pages(kKeptPages),
      thumbnails(kKeptThumbnails),
      largePictures(kKeptLargePictures),
      published(pages::BoardListOrders().size()) {
    // Made once here and served from this member, so the stylesheet needs no cache and no expiry.
    style = *Make(200, "text/css; charset=utf-8", std::string(SiteStyle()));
}

// Names are joined to the base as it stands, so the base must bring its own closing slash. Resolve
// has to know the same names, or a listed path ends as a 404.
std::vector<std::pair<std::string, bool>> Site::Paths() const {
    return {{base, false},
            {base + "site.css", false},
            {base + "time", false},
            {base + "players", false},
            {base + "boards", false},
            {base + "boards/", true},
            {base + "levels/", true},
            {base + "preview/", true}};
}

// Gives every spelling of a request the same key, so an answer is kept once: "boards",
// "boards?page=1" and "boards?order=newest" all become "boards?order=newest&page=1" when that
// order is known. An empty Target means Missing, which Serve turns into a 404.
Site::Target Site::Resolve(const http::Request& request) const {
    if (!request.path.starts_with(base)) return {};
    const std::string_view path = std::string_view(request.path).substr(base.size());
    if (path.empty()) return {Kind::Page, "home"};
    if (path == "site.css") return {Kind::Style, ""};
    if (path == "time" || path == "players") return {Kind::Page, std::string(path)};
    if (path == "boards") {
        std::string error;
        const std::optional<FormFields> fields = ParseFormFields(request.query, error);
        if (!fields) return {};
        std::string order = "newest";
        int page = 1;
        if (auto o = fields->find("order"); o != fields->end()) order = o->second;
        if (auto p = fields->find("page"); p != fields->end()) {
            const std::optional<int> number = PathNumber(p->second);
            if (!number) return {};
            page = *number;
        }
        // Only an order from the table enters the key, so MakePage can rely on finding its name
        // between the first = and the &.
        for (const pages::BoardListOrder& known : pages::BoardListOrders()) {
            if (known.name == order) {
                return {Kind::Page, "boards?order=" + order + "&page=" + std::to_string(page)};
            }
        }
        return {};
    }
    const auto numbered = [&](std::string_view folder, std::string_view key) -> Target {
        if (const auto n = PathNumber(path.substr(folder.size()))) {
            return {Kind::Page, std::string(key) + std::to_string(*n)};
        }
        return {};
    };
    if (path.starts_with("boards/")) return numbered("boards/", "board/");
    if (path.starts_with("levels/")) return numbered("levels/", "level/");
    if (path.starts_with("preview/") && path.ends_with(".png")) {
        // "preview/" takes 8 characters and ".png" 4. "preview/level-3-large.png" has 25, so 13
        // remain: "level-3-large", which becomes a LargePicture with the key "level-3".
        std::string_view name = path.substr(8, path.size() - 12);
        Kind kind = Kind::Thumbnail;
        if (name.ends_with("-large")) {
            kind = Kind::LargePicture;
            name.remove_suffix(6);
        }
        for (const std::string_view prefix : {"level-", "board-"}) {
            if (!name.starts_with(prefix)) continue;
            if (const auto n = PathNumber(name.substr(prefix.size()))) {
                return {kind, std::string(prefix) + std::to_string(*n)};
            }
        }
    }
    return {};
}

// Null for the kinds without a cache. The callers handle Style and Missing first and use the
// result unchecked.
CacheMap<std::string, Site::Made>* Site::CacheOf(Kind kind) {
    switch (kind) {
        case Kind::Page:
            return &pages;
        case Kind::Thumbnail:
            return &thumbnails;
        case Kind::LargePicture:
            return &largePictures;
        case Kind::Style:
        case Kind::Missing:
            break;
    }
    return nullptr;
}

CacheClock::duration Site::MaxAge(const Target& target) const {
    // The classic levels' pictures come with the program and never change.
    if (target.kind != Kind::Page && target.key.starts_with("level-")) {
        return CacheClock::duration::max();
    }
    return kCacheStaleness;
}

// `order` is an index into BoardListOrders and the cache key as well. The returned pointer shares
// the list, so a caller can finish reading it after Changed has dropped the entry.
std::shared_ptr<const std::vector<BoardRecord>> Site::Published(std::size_t order) {
    return published.At(order)->Get(kCacheStaleness, [&](const std::vector<BoardRecord>*) {
        return std::make_shared<const std::vector<BoardRecord>>(
            store.PublishedBoards(pages::BoardListOrders()[order].order, 0));
    });
}

// Expects a key built by Resolve: std::stoi would throw on a part that is not a number. An unknown
// level, board or page number gives a 404, which is kept like any other page.
std::shared_ptr<const Site::Made> Site::MakePage(const std::string& key) {
    const auto rowsOf = [&](Ranking ranking, int level) { return rankings.List(ranking, level); };
    if (key == "home") {
        std::vector<pages::ClassicCard> classic;
        for (int n = 1; n <= kClassicLevelCount; ++n) {
            classic.push_back({n, FirstRow(store, Ranking::ClassicTime, n)});
        }
        const auto time = rowsOf(Ranking::TimeChallengeScore, 0);
        const auto stars = rowsOf(Ranking::StarTotal, 0);
        // Home takes this list as its newest boards, so the first entry of BoardListOrders has to
        // be the newest-first order.
        return Make(200, kHtml, pages::Home(base, classic, time->rows, stars->rows, *Published(0)));
    }
    if (key == "time") {
        return Make(200, kHtml,
                    pages::TimeChallenge(base, rowsOf(Ranking::TimeChallengeScore, 0)->rows));
    }
    if (key == "players") {
        return Make(200, kHtml,
                    pages::BestPlayers(base, rowsOf(Ranking::StarTotal, 0)->rows,
                                       rowsOf(Ranking::TimeChallengeScore, 0)->rows));
    }
    if (key.starts_with("level/")) {
        const int n = std::stoi(key.substr(6));
        // The number is checked against the level count before ClassicBoard is asked for it.
        const level::Level* board = n <= kClassicLevelCount ? ClassicBoard(n) : nullptr;
        if (!board) return Make(404, kHtml, pages::NotFound(base));
        return Make(200, kHtml,
                    pages::ClassicLevel(base, n, kClassicLevelCount, *board,
                                        rowsOf(Ranking::ClassicTime, n)->rows));
    }
    if (key.starts_with("board/")) {
        const int id = std::stoi(key.substr(6));
        // Searches the published list rather than asking the store by id, so a board outside that
        // list gets the 404 below.
        const auto boards = Published(0);
        for (const BoardRecord& board : *boards) {
            if (board.id == id) {
                return Make(200, kHtml,
                            pages::Board(base, board, rowsOf(Ranking::PlayerLevelTime, id)->rows));
            }
        }
        return Make(404, kHtml, pages::NotFound(base));
    }
    // "boards?order=NAME&page=N"
    const std::size_t equals = key.find('=');
    const std::size_t amp = key.find('&');
    // For "boards?order=newest&page=3" the = is at 12 and the & at 19, so 6 characters from 13
    // give "newest"; the text after the last = gives page 3.
    const std::string order = key.substr(equals + 1, amp - equals - 1);
    const int page = std::stoi(key.substr(key.rfind('=') + 1));
    const auto orders = pages::BoardListOrders();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (orders[i].name != order) continue;
        const auto boards = Published(i);
        // BoardPages is at least 1, so page 1 of an empty list is still a page, while a number
        // past the end is a 404.
        if (page > pages::BoardPages(boards->size())) break;
        return Make(200, kHtml, pages::Boards(base, *boards, orders[i], page));
    }
    return Make(404, kHtml, pages::NotFound(base));
}

std::shared_ptr<const Site::Made> Site::MakePicture(const std::string& key, PictureSize size,
                                                    const Made* previous) {
    const int n = std::stoi(key.substr(key.find('-') + 1));
    if (key.starts_with("level-")) {
        const level::Level* board = n <= kClassicLevelCount ? ClassicBoard(n) : nullptr;
        if (!board) return Make(404, kHtml, pages::NotFound(base));
        return Make(200, "image/png", EncodePng(painter.Paint(*board, size)));
    }
    // Only published boards are shown: a board still being built is its author's alone.
    const std::optional<BoardRecord> board = store.Board(n);
    if (!board || board->isAlive != 1) return Make(404, kHtml, pages::NotFound(base));
    const std::vector<ElementRecord> elements = store.Elements(n);
    const std::uint64_t source = SourceOf(elements);
    // The same elements give the same picture, so painting and encoding are skipped and the copy
    // keeps its tag. The status check matters because a kept 404 has no picture to reuse.
    if (previous && previous->status == 200 && previous->source == source) {
        return std::make_shared<const Site::Made>(*previous);
    }
    std::vector<level::LoadedElements> records;
    records.reserve(elements.size());
    for (const ElementRecord& e : elements) {
        records.push_back(
            {e.blockId, e.specialValue, static_cast<float>(e.posX), static_cast<float>(e.posY)});
    }
    // Make returns a const answer, so it is copied into one that can still take its source.
    auto made = std::make_shared<Site::Made>(
        *Make(200, "image/png", EncodePng(painter.Paint(level::FromRecords(records).level, size))));
    made->source = source;
    return made;
}

http::Response Site::Answer(const Made& made, const Target& target,
                            const http::Request& request) const {
    http::Response response;
    response.status = made.status;
    response.contentType = made.contentType;
    // With no-cache a browser may store the answer but must ask again with the tag before using
    // it. Answers other than 200 keep this, so a missing picture is not held as missing.
    const char* caching = "no-cache";
    if (made.status == 200 && target.kind == Kind::Style) caching = "max-age=3600";
    if (made.status == 200 &&
        (target.kind == Kind::Thumbnail || target.kind == Kind::LargePicture)) {
        caching = "max-age=60";
    }
    response.headers = {
        {"ETag", made.etag}, {"Cache-Control", caching}, {"X-Content-Type-Options", "nosniff"}};
    // Compares the text, not the kind, so the HTML 404 for a missing picture gets these headers
    // too.
    if (made.contentType == kHtml) {
        response.headers.emplace_back("Content-Security-Policy", kPagePolicy);
        response.headers.emplace_back("Referrer-Policy", "same-origin");
    }
    // The 304 leaves with the headers set above and no body; a 404 is sent in full even when its
    // tag is named.
    if (made.status == 200 && NamesTag(request.Header("If-None-Match"), made.etag)) {
        response.status = 304;
        return response;
    }
    response.body = made.body;
    return response;
}

// An empty result means the caller must go on to Serve. Refused methods, the stylesheet and
// unknown paths go there at once, since answering them reads no database.
std::optional<http::Response> Site::ServeKept(const http::Request& request) {
    if (request.method != "GET" && request.method != "HEAD") return Serve(request);
    const Target target = Resolve(request);
    if (target.kind == Kind::Style || target.kind == Kind::Missing) return Serve(request);
    const auto kept = CacheOf(target.kind)->At(target.key)->Fresh(MaxAge(target));
    if (!kept) return std::nullopt;
    return Answer(*kept, target, request);
}

http::Response Site::Serve(const http::Request& request) {
    if (request.method != "GET" && request.method != "HEAD") {
        http::Response refused = http::TextResponse(405, "use GET");
        refused.headers.emplace_back("Allow", "GET, HEAD");
        return refused;
    }
    const Target target = Resolve(request);
    try {
        switch (target.kind) {
            case Kind::Style:
                return Answer(style, target, request);
            case Kind::Missing:
                return Answer(*Make(404, kHtml, pages::NotFound(base)), target, request);
            case Kind::Page:
                // The pointer returned by Get lives until Answer has copied what it needs, even if
                // the entry is dropped meanwhile.
                return Answer(
                    *pages.At(target.key)
                         ->Get(MaxAge(target), [&](const Made*) { return MakePage(target.key); }),
                    target, request);
            case Kind::Thumbnail:
            case Kind::LargePicture: {
                const PictureSize size =
                    target.kind == Kind::Thumbnail ? kThumbnail : kLargePicture;
                return Answer(*CacheOf(target.kind)
                                   ->At(target.key)
                                   ->Get(MaxAge(target),
                                         [&](const Made* previous) {
                                             return MakePicture(target.key, size, previous);
                                         }),
                              target, request);
            }
        }
    } catch (const std::exception& e) {
        // The reader gets a fixed sentence and the cause goes into `failure`. WouldWait does not
        // derive from std::exception, so it passes through this handler.
        http::Response failed = http::TextResponse(500, "The server could not read its data.");
        failed.failure = e.what();
        return failed;
    }
    return http::TextResponse(500, "unknown page");
}

void Site::Changed(const StoreChange& change) {
    // Pages mix rankings and boards, so any change drops them all instead of working out which
    // ones show it.
    pages.InvalidateAll();
    if (change.what != StoreChange::What::Board) return;
    // Must match the key Resolve builds, which both picture sizes share. The classic levels'
    // "level-" pictures are left alone.
    const std::string key = "board-" + std::to_string(change.boardId);
    thumbnails.Invalidate(key);
    largePictures.Invalidate(key);
    published.InvalidateAll();
}

}  // namespace server
