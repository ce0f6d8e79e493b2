#pragma once
/// The run's web requests: an HttpClient polled in the frame loop, with requests that belong to components. A
/// request whose component is destroyed is cancelled at once: its callbacks never run.
///
///     run.system<Web>().Start(this, {.url = url, .onComplete = [this](const HttpResponse& r) { OnReply(r); }});

#include "engine/net/http_client.h"
#include "engine/scene/run.h"

namespace engine {

class Web : public System {
public:
    /// `loopbackOnly`: a request to any host but this machine fails at once (tests and the drive).
    explicit Web(bool loopbackOnly = false);

    /// Starts a request that belongs to `owner` (nullptr: to the run).
    HttpRequestId Start(Component* owner, HttpRequest request);
    void Cancel(HttpRequestId id) { client_.Cancel(id); }
    HttpClient& client() { return client_; }

    void Poll() override { client_.Poll(); }
    void Forget(Component& component) override { client_.CancelOwner(OwnerOf(&component)); }
    int InFlight() const override { return client_.InFlight(); }

private:
    HttpClient client_;
};

}  // namespace engine
