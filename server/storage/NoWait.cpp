/*
 * Keeps one flag per thread; nested scopes set it and restore its earlier value.
 */
#include "storage/NoWait.h"

namespace server {
namespace {

thread_local bool noWait = false;

}  // namespace

NoWaitScope::NoWaitScope() : outer(noWait) {
    noWait = true;
}

NoWaitScope::~NoWaitScope() {
    noWait = outer;
}

bool NoWaitScope::Active() {
    return noWait;
}

}  // namespace server
