#pragma once
#include <memory>
#include <string>

#include "storage/Store.h"

namespace server {

// "sqlite:PATH" or "postgresql://..." (also "postgres://..."); on failure returns null and a
// one-line reason.
std::unique_ptr<Store> OpenStore(const std::string& url, std::string& error);

}  // namespace server
