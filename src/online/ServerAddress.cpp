/*
 * Keeps the base URL in a function-local static, created empty on first use and shared by getter
 * and setter.
 */
#include "online/ServerAddress.h"

#include <utility>

namespace online {
namespace {
std::string& Base() {
    static std::string base;
    return base;
}
}  // namespace

const std::string& ServerBaseUrl() {
    return Base();
}

void SetServerBaseUrl(std::string url) {
    Base() = std::move(url);
}

}  // namespace online
