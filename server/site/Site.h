#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/RankingCache.h"
#include "cache/CacheMap.h"
#include "http/Message.h"
#include "site/BoardPicture.h"
#include "storage/StoreChange.h"

namespace server {

// The read-only web site under the base path: the top lists of the classic levels and of the
// time challenge, the best players, the published players' levels, each board with a preview
// drawn with the game's art. Plain HTML and CSS; every answer carries an ETag, and a request
// that names it gets 304. Pages and pictures are kept in memory like the rankings they show
// (RankingCache): until a write through this process changes them, and for kCacheStaleness at
// most.
class Site : public StoreListener {
public:
    Site(std::string base, Store& store, RankingCache& rankings);

    // The paths the site serves under the base path, each with whether it is a folder (every
    // path below it is the site's).
    std::vector<std::pair<std::string, bool>> Paths() const;
    // Answers a request, reading the database and drawing pictures as needed.
    http::Response Serve(const http::Request& request);
    // The answer when it is kept in memory and fresh; nothing when it must be made.
    std::optional<http::Response> ServeKept(const http::Request& request);

    void Changed(const StoreChange& change) override;

    // One answer as it is kept.
    struct Made {
        int status = 200;
        std::string contentType;
        std::string body;
        std::string etag;
        // Previews: what the picture was drawn from, so an unchanged board is not drawn again.
        std::uint64_t source = 0;
    };

private:
    enum class Kind { Page, Thumbnail, LargePicture, Style, Missing };
    struct Target {
        Kind kind = Kind::Missing;
        // The page or picture, in one spelling per answer ("level/3", "board-12").
        std::string key;
    };

    Target Resolve(const http::Request& request) const;
    CacheMap<std::string, Made>* CacheOf(Kind kind);
    CacheClock::duration MaxAge(const Target& target) const;

    std::shared_ptr<const Made> MakePage(const std::string& key);
    std::shared_ptr<const Made> MakePicture(const std::string& key, PictureSize size,
                                            const Made* previous);
    std::shared_ptr<const std::vector<BoardRecord>> Published(std::size_t order);
    http::Response Answer(const Made& made, const Target& target,
                          const http::Request& request) const;

    const std::string base;
    Store& store;
    RankingCache& rankings;
    BoardPainter painter;
    CacheMap<std::string, Made> pages;
    CacheMap<std::string, Made> thumbnails;
    CacheMap<std::string, Made> largePictures;
    // The published boards in each of the list's orders (pages::BoardListOrders()).
    CacheMap<std::size_t, std::vector<BoardRecord>> published;
    Made style;
};

}  // namespace server
