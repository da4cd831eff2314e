/*
 * Walks the system's interface list until one entry counts as connected; a failed query reads as
 * no network.
 */
#include "platform/services/NetworkUp.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

bool NetworkUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // An entry without an address does not count.
        up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace engine
