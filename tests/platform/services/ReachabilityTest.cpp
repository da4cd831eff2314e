#include <gtest/gtest.h>

#include "platform/services/Reachability.h"

namespace {

TEST(ReachabilityTest, TheHostOfAServerAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8123/krumbel/", "127.0.0.1"},
        {"https://Games.Example.ORG/krumbel/", "games.example.org"},
        {"http://[::1]:9000/", "::1"},
        {"http://user:secret@localhost/api", "localhost"},
        {"https://example.org?x=1", "example.org"},
        {"", ""},
    };
    for (auto [url, host] : cases) EXPECT_EQ(engine::UrlHost(url), host) << url;
}

TEST(ReachabilityTest, TheEmbeddedServerOnLoopbackIsAlwaysReachable) {
    for (const char* url :
         {"http://127.0.0.1:5000/", "http://localhost:80/krumbel/", "http://[::1]:7000/"})
        EXPECT_TRUE(engine::IsReachable(url)) << url;
}

}  // namespace
