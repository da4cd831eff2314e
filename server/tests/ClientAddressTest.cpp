/*
 * Checks which address a request is counted under: the peer's own, or the one in X-Real-IP when
 * the peer is a listed proxy, and how addresses are grouped.
 */
#include <gtest/gtest.h>

#include "http/ClientAddress.h"

namespace server::http {
namespace {

TEST(ClientAddress, OnlyATrustedProxyNamesTheClient) {
    Request request;
    request.peer = "127.0.0.1";
    request.headers = {{"X-Real-IP", "192.0.2.7"}};
    EXPECT_EQ(ClientAddress(request, {}), "127.0.0.1");
    EXPECT_EQ(ClientAddress(request, {"127.0.0.1"}), "192.0.2.7");
    // Two addresses in the header do not make one address, so the peer's is used.
    request.headers = {{"X-Real-IP", "192.0.2.7, 10.0.0.1"}};
    EXPECT_EQ(ClientAddress(request, {"127.0.0.1"}), "127.0.0.1");
    request.peer = "203.0.113.5";
    request.headers = {{"X-Real-IP", "192.0.2.7"}};
    EXPECT_EQ(ClientAddress(request, {"127.0.0.1"}), "203.0.113.5");
}

TEST(ClientAddress, AnIPv6ClientCountsByItsNetwork) {
    EXPECT_EQ(AddressGroup("192.0.2.7"), "192.0.2.7");
    // The first four groups are the 64-bit network; the differing ends fall away.
    EXPECT_EQ(AddressGroup("2001:db8:1:2:aaaa::1"), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressGroup("2001:db8:1:2:bbbb::9"), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressGroup("::ffff:192.0.2.7"), "192.0.2.7");
    EXPECT_EQ(AddressGroup("nonsense"), "");
}

}  // namespace
}  // namespace server::http
