#include "support/loopback_server.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace support {

namespace {

// Held replies wait at most this long, so that a failing test cannot hang the run.
constexpr auto kHoldLimit = std::chrono::seconds(10);
constexpr long kCertificateSeconds = 3600;

// The sizes are compared first, as `std::equal` with three iterators would read past the end of a
// shorter `b`. The casts keep negative values away from `tolower`, for which they are undefined.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A throw-away key and certificate for 127.0.0.1 that no one has signed.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // X.509 versions are stored counting from 0, so 2 means v3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject, with a signature by the matching key, makes the certificate
    // self-signed. The signature covers the fields set above, so signing has to come after all of
    // them.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    X509_free(certificate);  // the server's context holds its own references
    EVP_PKEY_free(key);
    return server;
}

}  // namespace

// Header names ignore case, as HTTP has it. The first match wins, and a missing header gives the
// same empty string as one with no value.
std::string LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualNoCase(key, name)) return value;
    }
    return {};
}

std::string LoopbackRequest::Param(std::string_view name) const {
    for (const auto& [key, value] : params) {
        if (key == name) return value;
    }
    return {};
}

class LoopbackServer::Impl {
public:
    explicit Impl(Security security) : secure(security == Security::SelfSigned) {
        server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
        // Binding before the thread starts makes the port known to the constructor, and lets a
        // failure throw while there is no thread to join.
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the loopback server found no free port");
        listener = std::thread([this] { server->listen_after_bind(); });
        // stop() does nothing to a server that is not running yet, so the end would wait for ever.
        for (auto start = std::chrono::steady_clock::now();
             !server->is_running() && std::chrono::steady_clock::now() - start < kHoldLimit;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~Impl() {
        // Comes first because replies still held would keep the server's threads, and with them
        // the join, waiting for up to ten seconds.
        Release();
        server->stop();
        listener.join();
    }

    void Count(const std::string& path) {
        std::lock_guard lock(mutex);
        ++hits[path];
    }
    // Waits until `ready` holds, the server ends or the hold limit passes.
    void Hold(const std::function<bool()>& ready) {
        std::unique_lock lock(mutex);
        // `ready` is called with `mutex` held, so it may read `acks` but must not lock again. The
        // outcome is not passed on: after ten seconds the reply goes out as if it had been
        // released.
        changed.wait_for(lock, kHoldLimit, [&] { return released || ready(); });
    }
    void Release() {
        {
            // Changed under the lock so that a waiter between its test and its sleep cannot miss
            // it. The flag is never cleared, so later holds pass at once.
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
    void Route(const std::string& path, httplib::Server::Handler handler) {
        auto counted = [this, path, handler](const httplib::Request& request, httplib::Response& response) {
            // Counted on arrival, so `Hits` already includes a request whose reply is still held.
            // GET and POST share one count.
            Count(path);
            handler(request, response);
        };
        server->Get(path, counted);
        server->Post(path, counted);
    }

    bool secure;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread listener;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, int> hits;
    int acks = 0;
    bool released = false;
};

LoopbackServer::LoopbackServer(Security security) : impl_(std::make_unique<Impl>(security)) {}
// Defined here, where `Impl` is complete, as `std::unique_ptr` needs that to delete it.
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const {
    return impl_->port;
}

std::string LoopbackServer::Url(std::string_view path) const {
    return (impl_->secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(impl_->port) +
           std::string(path);
}

void LoopbackServer::Handle(const std::string& path, std::function<LoopbackReply(const LoopbackRequest&)> handler) {
    impl_->Route(path, [handler](const httplib::Request& request, httplib::Response& response) {
        LoopbackRequest seen{request.method, request.path, request.body, {}};
        for (const auto& [key, value] : request.headers) seen.headers.emplace_back(key, value);
        for (const auto& [key, value] : request.params) seen.params.emplace_back(key, value);
        // Runs on a server thread, so whatever the handler shares with the test needs its own
        // guard.
        LoopbackReply reply = handler(seen);
        response.status = reply.status;
        for (const auto& [key, value] : reply.headers) response.set_header(key, value);
        response.set_content(reply.body, reply.contentType);
    });
}

void LoopbackServer::Reply(const std::string& path, int status, std::string body,
                           std::vector<std::pair<std::string, std::string>> headers) {
    Handle(path, [status, body, headers](const LoopbackRequest&) { return LoopbackReply{status, body, headers}; });
}

void LoopbackServer::Slow(const std::string& path) {
    Impl* impl = impl_.get();
    impl->Route(path, [impl](const httplib::Request&, httplib::Response& response) {
        // The condition never holds, so the reply goes only on `Release`, at the server's end or
        // at the hold limit.
        impl->Hold([] { return false; });
        response.set_content("late", "text/plain");
    });
}

void LoopbackServer::CutShort(const std::string& path, size_t announced, size_t sent) {
    impl_->Route(path, [announced, sent](const httplib::Request&, httplib::Response& response) {
        // The announced size becomes the Content-Length: with 100 announced and 40 sent, the
        // client gets 40 bytes and then a closed connection. `sent` has to be below `announced`
        // for the body to be short.
        response.set_content_provider(announced, "application/octet-stream",
                                      [sent](size_t, size_t, httplib::DataSink& sink) {
                                          std::string part(sent, 'x');
                                          sink.write(part.data(), part.size());
                                          return false;  // drops the connection
                                      });
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string location, int status) {
    impl_->Route(path, [location, status](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(location, status);
    });
}

void LoopbackServer::Chunks(const std::string& path, std::vector<std::string> chunks) {
    Impl* impl = impl_.get();
    size_t total = 0;
    for (const auto& chunk : chunks) total += chunk.size();
    impl->Route(path, [impl, chunks, total](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(total, "application/octet-stream",
                                      [impl, chunks](size_t offset, size_t, httplib::DataSink& sink) {
                                          size_t index = 0;
                                          // Finds the chunk from the bytes already sent: for
                                          // chunks of 2, 3 and 1 bytes, the offsets 0, 2 and 5
                                          // give the indexes 0, 1 and 2. Each chunk needs at least
                                          // one byte, since an empty one would not move the
                                          // offset.
                                          for (size_t start = 0; start < offset; ++index) start += chunks[index].size();
                                          // The first chunk goes at once, and the one at index 2
                                          // waits for two calls of `Ack` in all. The count belongs
                                          // to the server, so calls made during an earlier request
                                          // still count.
                                          impl->Hold([&] { return impl->acks >= int(index); });
                                          sink.write(chunks[index].data(), chunks[index].size());
                                          return true;
                                      });
    });
}

void LoopbackServer::Ack() {
    {
        std::lock_guard lock(impl_->mutex);
        ++impl_->acks;
    }
    impl_->changed.notify_all();
}

void LoopbackServer::Release() {
    impl_->Release();
}

int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto found = impl_->hits.find(path);
    return found == impl_->hits.end() ? 0 : found->second;
}

}  // namespace support
