/*
 * Hands a link to the page's script as pointer and byte length, since a string_view need not end
 * in a null.
 */
#include "engine/backend/web/web_link_opener.hpp"

#include "engine/log.hpp"

#include <cstddef>

extern "C" int bunstack_page_open_link(const char* url, std::size_t length);

namespace engine {

bool WebLinkOpener::Open(std::string_view url) {
    if (bunstack_page_open_link(url.data(), url.size()) != 0) return true;
    LogWarning("the browser did not open a tab for '{}'", url);
    return false;
}

}  // namespace engine
