/*
 * Passes requests to the HttpClient, tagging those with a component so that Forget can cancel them
 * by owner.
 */
#include "engine/net/web.h"

namespace engine {

Web::Web(bool loopbackOnly) : client_(HttpClient::Options{.loopbackOnly = loopbackOnly}) {}

HttpRequestId Web::Start(Component* owner, HttpRequest request) {
    if (owner) {
        Mark(*owner);
        request.owner = OwnerOf(owner);
    }
    return client_.Start(std::move(request));
}

}  // namespace engine
