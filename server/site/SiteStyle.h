#pragma once
#include <string_view>

namespace server {

// The site's one stylesheet: plain CSS for desktop and phone widths, no script anywhere.
std::string_view SiteStyle();

}  // namespace server
