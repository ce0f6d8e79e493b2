/*
 * Sends HTTP requests through libcurl on one worker thread and answers them on the thread that
 * calls Poll(). Start() registers the callbacks, checks the URL and queues a Transfer; the worker
 * hands it to curl's multi handle, whose callbacks fill in status, headers and body. What happens
 * comes back as Events in a queue that Poll() empties, looking up the callbacks by request id.
 * Cancelling is therefore mostly a matter of removing the callbacks: events without an entry are
 * dropped. Redirects are followed here and not by curl, so that CheckUrl() sees the new address
 * first. The worker and the multi handle exist only after a first URL has passed that check.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <arpa/inet.h>

#include "engine/net/curl_library.h"
#include "engine/net/url_text.h"
#include "engine/scene/log.h"

namespace engine {

namespace {

constexpr int kWorkerWaitMs = 1000;  // the longest the worker sleeps without being woken
constexpr long kVerifyHostName = 2;

// Only reached once the library is open: a request is checked and sent only after HttpClient::Impl::Ready().
const CurlLibrary& Curl() {
    return *CurlLibrary::Open(nullptr);
}

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
// The casts keep bytes above 127 from reaching tolower as negative values.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first match wins when a header is repeated. A missing header and an empty value look the
// same, and the view points into `headers`, so it lasts only while they are unchanged.
std::string_view FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (EqualNoCase(key, name)) return value;
    }
    return {};
}

/// The whole number that a header's text starts with; `otherwise` when it starts with none, or with one too large for
/// `T`, since the text comes from the server.
template <class T>
T LeadingNumber(std::string_view text, T otherwise) {
    T value{};
    // from_chars skips no leading blanks, so OnHeaderLine strips them first. "12abc" gives 12;
    // "abc" and a number too large for T give `otherwise`.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : otherwise;
}

bool IsRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Decides from the text alone, without a name lookup: a name other than "localhost" is refused
// even if it would resolve to a loopback address.
bool IsLoopbackHost(std::string host) {
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == "localhost") return true;
    // curl gives an IPv6 host in brackets, which inet_pton does not accept: "[::1]" is parsed as
    // "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
               IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// A URL the client may fetch: its normal form and its origin, or why not.
struct UrlCheck {
    HttpFailure failure = HttpFailure::None;
    std::string error;
    std::string url;
    std::string origin;  // scheme://host:port
};

// Copies the part into a string and gives curl's own allocation back through curl's free. A part
// that the URL lacks comes out as an empty string.
std::string UrlPart(CURLU* parsed, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (Curl().url_get(parsed, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string value = text;
    Curl().free(text);
    return value;
}

// Runs for the first URL in Start(), on the caller's thread, and for a redirect's target on the
// worker. `url` and `origin` are filled in only when `failure` stays None.
UrlCheck CheckUrl(const std::string& url, bool loopbackOnly) {
    UrlCheck check;
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) {
        check.failure = HttpFailure::BadUrl;
        check.error = "blank URL";
        return check;
    }
    // These two text checks come before the library is opened, so such a URL is refused without
    // loading it. "example.org/a" fails here, as no scheme is guessed.
    if (url.find("://") == std::string::npos) {
        check.failure = HttpFailure::BadUrl;
        check.error = "not a URL: " + UrlWithoutQuery(url);
        return check;
    }
    // Has to come before the first Curl() below, which dereferences the library pointer without a
    // test.
    if (!CurlLibrary::Open(&check.error)) {
        check.failure = HttpFailure::Network;
        return check;
    }
    auto cleanup = [](CURLU* url) { Curl().url_cleanup(url); };
    std::unique_ptr<CURLU, decltype(cleanup)> parsed(Curl().url(), cleanup);
    // CURLU_NON_SUPPORT_SCHEME lets schemes unknown to curl parse too, so that they reach the
    // scheme test below and get its clearer message.
    if (!parsed || Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        check.failure = HttpFailure::BadUrl;
        check.error = "not a URL: " + UrlWithoutQuery(url);
        return check;
    }
    std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        check.failure = HttpFailure::BadUrl;
        check.error = "only http and https are fetched, not " + scheme;
        return check;
    }
    std::string host = UrlPart(parsed.get(), CURLUPART_HOST);
    if (loopbackOnly && !IsLoopbackHost(host)) {
        check.failure = HttpFailure::NotAllowed;
        check.error = "only loopback hosts are allowed, not " + host;
        return check;
    }
    check.url = UrlPart(parsed.get(), CURLUPART_URL);
    check.origin = scheme + "://" + host + ":" + UrlPart(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    return check;
}

// Does not see the body limit: an oversized reply ends with a write error, which would become
// Network here, so Finish() tests tooLarge first.
HttpFailure FailureOf(CURLcode code, bool connected) {
    switch (code) {
        case CURLE_OK:
            return HttpFailure::None;
        case CURLE_OPERATION_TIMEDOUT:
            // curl has one code for its time limits. `connected` tells them apart: if the request
            // never went out, even an expired overall timeout counts as ConnectTimeout.
            return connected ? HttpFailure::Timeout : HttpFailure::ConnectTimeout;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpFailure::CutShort;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return HttpFailure::Certificate;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpFailure::BadUrl;
        default:
            return HttpFailure::Network;
    }
}

struct Callbacks {
    HttpOwner owner = 0;
    std::function<void(const HttpResponse&)> onHeaders;
    std::function<void(std::span<const uint8_t>, int64_t, int64_t)> onData;
    std::function<void(const HttpResponse&)> onComplete;
};

// A message from the queue's writers to Poll(). The default kind is Complete, which PushFailure()
// and Finish() rely on by not setting it.
struct Event {
    enum class Kind { Headers, Data, Complete };
    Kind kind = Kind::Complete;
    HttpRequestId id = 0;
    HttpResponse response;  // Headers and Complete
    std::vector<uint8_t> data;
    // The running total including `data`, not the size of this piece.
    int64_t received = 0;
    int64_t total = -1;
};

// One request as the worker sees it. Only the worker touches it once it is queued.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;  // without its callbacks
    std::string url;
    std::string origin;
    int redirects = 0;
    size_t maxBodyBytes = 0;
    // curl keeps the raw address of this Transfer as its callback data, so the object must not
    // move. It is held by unique_ptr, and going from queue to map moves only the pointer.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    // The reply being read; a redirect starts a new one.
    int status = 0;
    std::string reason;
    HttpHeaders headers;
    int64_t contentLength = -1;
    bool skipBody = false;      // a redirect's body
    bool headersReady = false;  // the final reply's headers are in
    bool headersSent = false;   // and were handed to the main thread
    bool tooLarge = false;
    bool connected = false;  // a connection was made or reused and the request went out
    std::vector<uint8_t> body;
    std::vector<uint8_t> pending;  // streamed bytes not yet handed to the main thread
    int64_t received = 0;

    bool failureSet = false;  // ended here rather than by curl
    HttpFailure failure = HttpFailure::None;
    std::string failureText;

    void SetFailure(HttpFailure why, std::string text) {
        failureSet = true;
        failure = why;
        failureText = std::move(text);
    }

    // Clears what belongs to one reply. `body`, `pending` and `received` can stay, because the
    // body of a followed redirect is never added to them.
    void StartReply() {
        status = 0;
        reason.clear();
        headers.clear();
        contentLength = -1;
        skipBody = false;
    }
};

// curl calls this with one complete header line at a time: first the status line, then the fields,
// then an empty line.
size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        transfer.StartReply();  // also after "100 Continue"
        // "HTTP/1.1 404 Not Found" leaves "404 Not Found", hence status 404 and reason "Not
        // Found". Without a space, min() keeps substr in range and the status becomes 0.
        std::string_view rest = line.substr(std::min(line.find(' '), line.size()));
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        size_t reasonAt = rest.find(' ');
        transfer.status = LeadingNumber(rest.substr(0, reasonAt), 0);
        if (reasonAt != std::string_view::npos) transfer.reason = rest.substr(reasonAt + 1);
    } else if (line.empty()) {
        // The empty line ends the headers. Interim replies such as 100 are passed over, since
        // another status line follows and starts afresh.
        if (transfer.status >= 200) {
            // A redirect status without a Location has nowhere to go, so it counts as a final
            // reply and its body is kept.
            transfer.skipBody = IsRedirectStatus(transfer.status) && !FindHeader(transfer.headers, "Location").empty();
            if (!transfer.skipBody) transfer.headersReady = true;
        }
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        transfer.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        if (EqualNoCase(transfer.headers.back().first, "Content-Length")) {
            // from_chars accepts a minus sign, so "-5" parses and is then turned into -1, the mark
            // for an unknown length.
            int64_t announced = LeadingNumber<int64_t>(transfer.headers.back().second, -1);
            transfer.contentLength = announced >= 0 ? announced : -1;
        }
    }
    // curl aborts the transfer when the callback returns anything but the length it passed in.
    return length;
}

// curl runs this once the connection is ready, just before it sends the request. FailureOf() uses
// the flag to tell the two timeouts apart.
int OnConnected(void* user, char*, char*, int, int) {
    static_cast<Transfer*>(user)->connected = true;
    return CURL_PREREQFUNC_OK;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t length = size * count;
    // Reports the bytes as consumed though they are dropped, so that the redirect's reply ends
    // normally and Finish() can follow it.
    if (transfer.skipBody) return length;
    if (transfer.request.stream) {
        transfer.pending.insert(transfer.pending.end(), data, data + length);
    } else {
        // Counts the bytes that really arrive instead of relying on Content-Length. With a limit
        // of 100, a body of 100 bytes passes and the 101st ends the transfer.
        if (transfer.body.size() + length > transfer.maxBodyBytes) {
            transfer.tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        transfer.body.insert(transfer.body.end(), data, data + length);
    }
    transfer.received += static_cast<int64_t>(length);
    return length;
}

}  // namespace

std::string_view HttpResponse::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

bool HttpResponse::Succeeded() const {
    // The failure has to be tested as well: a reply that was cut short keeps its status, which may
    // be 200.
    return failure == HttpFailure::None && ((status >= 200 && status < 300) || status == 304);
}

// Three mutexes guard the shared state. The only place that holds two is Cancel(), which takes
// queueMutex_ inside startMutex_; taking them the other way round elsewhere could deadlock. No
// callback of a request runs with one of them held, so callbacks may start and cancel requests.
class HttpClient::Impl {
public:
    explicit Impl(Options options);
    ~Impl();

    HttpRequestId Start(HttpRequest request);
    void Cancel(std::vector<HttpRequestId> ids);
    std::vector<HttpRequestId> IdsOf(const std::function<bool(const Callbacks&)>& match);
    void Poll();
    int InFlight() const;

private:
    void Push(Event event);
    void PushFailure(HttpRequestId id, HttpFailure failure, const std::string& error, const std::string& url);
    void Ready();
    void WorkerLoop();
    void TakeWork(std::vector<std::unique_ptr<Transfer>>& added, std::vector<HttpRequestId>& cancelled);
    void Configure(Transfer& transfer);
    void Remove(Transfer& transfer);
    void Finish(Transfer& transfer, CURLcode code);
    bool FollowRedirect(Transfer& transfer);
    void FlushPending(Transfer& transfer);
    HttpResponse ResponseOf(Transfer& transfer);

    const Options options_;
    std::mutex startMutex_;
    bool started_ = false;  // the library is open and the worker runs
    CURLM* multi_ = nullptr;
    // Atomic because Start() may run on several threads at once; it begins at 1 because 0 means no
    // request.
    std::atomic<HttpRequestId> nextId_{1};
    // Has no lock: only Poll() touches it, and that belongs to the main thread.
    bool polling_ = false;

    // Main side: requests that may still call back. Entries are shared so that a callback may cancel itself.
    mutable std::mutex callbacksMutex_;
    std::unordered_map<HttpRequestId, std::shared_ptr<Callbacks>> callbacks_;

    // Between the two sides.
    std::mutex queueMutex_;
    std::vector<std::unique_ptr<Transfer>> submitted_;
    std::vector<HttpRequestId> cancelled_;
    std::deque<Event> events_;
    bool quitting_ = false;

    // Worker side.
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
    std::thread worker_;
};

HttpClient::Impl::Impl(Options options) : options_(std::move(options)) {}

// The worker starts with the first request that goes out, once its URL has opened the library.
void HttpClient::Impl::Ready() {
    std::lock_guard lock(startMutex_);
    if (started_) return;
    // The multi handle must exist before the thread, whose loop uses it at once. Setting started_
    // last keeps Cancel() and the destructor away from both until they are there.
    multi_ = Curl().multi_init();
    worker_ = std::thread([this] { WorkerLoop(); });
    started_ = true;
}

HttpClient::Impl::~Impl() {
    if (!started_) return;
    {
        std::lock_guard lock(queueMutex_);
        // The order matters: set the flag, wake the worker, join it, then clean up. The worker
        // removes its easy handles from multi_ before it ends, so the multi handle is empty and
        // unshared when it is freed.
        quitting_ = true;
    }
    Curl().multi_wakeup(multi_);
    worker_.join();
    Curl().multi_cleanup(multi_);
}

// Failures found here are not returned but queued as a Complete event, so the caller gets an id
// either way and onComplete runs from Poll().
HttpRequestId HttpClient::Impl::Start(HttpRequest request) {
    HttpRequestId id = nextId_++;
    auto callbacks = std::make_shared<Callbacks>(Callbacks{request.owner, std::move(request.onHeaders),
                                                           std::move(request.onData), std::move(request.onComplete)});
    {
        // Registered before anything can be queued for this id; otherwise a Poll() on another
        // thread could find an event without callbacks and drop it as cancelled.
        std::lock_guard lock(callbacksMutex_);
        callbacks_.emplace(id, std::move(callbacks));
    }
    UrlCheck check = CheckUrl(request.url, options_.loopbackOnly);
    if (check.failure != HttpFailure::None) {
        Log::Debug("HttpClient refused ", UrlWithoutQuery(request.url), ": ", check.error);
        PushFailure(id, check.failure, check.error, request.url);
        return id;
    }
    Ready();
    Log::Debug("HttpClient ", request.method == HttpMethod::Post ? "POST " : "GET ", UrlWithoutQuery(check.url));
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->url = check.url;
    transfer->origin = check.origin;
    transfer->maxBodyBytes = options_.maxBodyBytes;
    transfer->request = std::move(request);
    {
        std::lock_guard lock(queueMutex_);
        submitted_.push_back(std::move(transfer));
    }
    // A wakeup is not lost when the worker is busy: curl then makes its next multi_poll return at
    // once.
    Curl().multi_wakeup(multi_);
    return id;
}

void HttpClient::Impl::Cancel(std::vector<HttpRequestId> ids) {
    if (ids.empty()) return;
    {
        // Dropping the callbacks is what silences the request. Events that are queued already, or
        // that the worker still pushes, find no entry in Poll().
        std::lock_guard lock(callbacksMutex_);
        for (HttpRequestId id : ids) callbacks_.erase(id);
    }
    // Held to the end so that started_ and multi_ are read consistently while another thread may
    // be inside Ready().
    std::lock_guard start(startMutex_);
    if (!started_) return;  // nothing went out: the refusals still queued find no callbacks
    {
        std::lock_guard lock(queueMutex_);
        cancelled_.insert(cancelled_.end(), ids.begin(), ids.end());
    }
    Curl().multi_wakeup(multi_);
}

// `match` runs under callbacksMutex_, which is not recursive, so it must not call back into the
// client. The ids are copied out so that Cancel() can take the lock again.
std::vector<HttpRequestId> HttpClient::Impl::IdsOf(const std::function<bool(const Callbacks&)>& match) {
    std::lock_guard lock(callbacksMutex_);
    std::vector<HttpRequestId> ids;
    for (const auto& [id, callbacks] : callbacks_) {
        if (match(*callbacks)) ids.push_back(id);
    }
    return ids;
}

// A refused request counts too, until Poll() has delivered its failure.
int HttpClient::Impl::InFlight() const {
    std::lock_guard lock(callbacksMutex_);
    return static_cast<int>(callbacks_.size());
}

void HttpClient::Impl::Poll() {
    // A callback that polls again would deliver later events of its own request before the rest of this batch.
    if (polling_) return;
    polling_ = true;
    std::deque<Event> events;
    {
        std::lock_guard lock(queueMutex_);
        // Takes the whole batch and releases the lock before calling anything, so the worker can
        // go on pushing and a callback may call Start(). Events queued meanwhile wait for the next
        // Poll().
        events.swap(events_);
    }
    for (Event& event : events) {
        std::shared_ptr<Callbacks> callbacks;
        {
            std::lock_guard lock(callbacksMutex_);
            // Looked up anew for each event, so a cancel made by one callback also stops later
            // events of this same batch.
            auto found = callbacks_.find(event.id);
            if (found == callbacks_.end()) continue;  // cancelled
            // The shared pointer keeps the function alive while it runs, even if it cancels its
            // own request and so erases the map entry.
            callbacks = found->second;
            // Erased before onComplete runs, so InFlight() called from inside it no longer counts
            // this request.
            if (event.kind == Event::Kind::Complete) callbacks_.erase(found);
        }
        // A callback that throws (a null handle, say) is logged; the other requests go on being answered.
        try {
            switch (event.kind) {
                case Event::Kind::Headers:
                    if (callbacks->onHeaders) callbacks->onHeaders(event.response);
                    break;
                case Event::Kind::Data:
                    if (callbacks->onData) callbacks->onData(event.data, event.received, event.total);
                    break;
                case Event::Kind::Complete:
                    if (callbacks->onComplete) callbacks->onComplete(event.response);
                    break;
            }
        } catch (const std::exception& error) {
            Log::Error("HttpClient: a callback of ", UrlWithoutQuery(event.response.finalUrl),
                       " failed: ", error.what());
        }
    }
    polling_ = false;
}

void HttpClient::Impl::Push(Event event) {
    std::lock_guard lock(queueMutex_);
    events_.push_back(std::move(event));
}

void HttpClient::Impl::PushFailure(HttpRequestId id, HttpFailure failure, const std::string& error,
                                   const std::string& url) {
    Event event;
    event.id = id;
    event.response.id = id;
    event.response.failure = failure;
    event.response.error = error;
    event.response.finalUrl = url;
    Push(std::move(event));
}

void HttpClient::Impl::TakeWork(std::vector<std::unique_ptr<Transfer>>& added, std::vector<HttpRequestId>& cancelled) {
    std::lock_guard lock(queueMutex_);
    added.swap(submitted_);
    cancelled.swap(cancelled_);
}

// One turn takes over new and cancelled requests, lets curl move data, settles what finished,
// passes on what arrived, then sleeps until there is traffic, a timer or a wakeup.
void HttpClient::Impl::WorkerLoop() {
    std::vector<std::unique_ptr<Transfer>> added;
    std::vector<HttpRequestId> cancelled;
    while (true) {
        {
            std::lock_guard lock(queueMutex_);
            if (quitting_) break;
        }
        TakeWork(added, cancelled);
        // New transfers go in before the cancelled ones are taken out. A request started and
        // cancelled within one turn is in both lists; the other way round, its cancel would find
        // nothing and it would run on.
        for (auto& transfer : added) {
            Configure(*transfer);
            Curl().multi_add_handle(multi_, transfer->easy);
            transfers_.emplace(transfer->id, std::move(transfer));
        }
        added.clear();
        for (HttpRequestId id : cancelled) {
            auto found = transfers_.find(id);
            // The transfer may have finished before its cancel was seen, or its URL was refused
            // and it never had one.
            if (found == transfers_.end()) continue;
            Remove(*found->second);
            transfers_.erase(found);
        }
        cancelled.clear();

        int running = 0;
        Curl().multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = Curl().multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is copied as an argument before Finish() removes the handle, because
            // curl's message does not outlive that removal.
            Finish(*transfer, message->data.result);
        }
        // Runs after multi_perform, so the pieces a stream received in this turn travel as one
        // Data event instead of one per curl callback.
        for (auto& [id, transfer] : transfers_) FlushPending(*transfer);
        Curl().multi_poll(multi_, nullptr, 0, kWorkerWaitMs, nullptr);
    }
    // Requests still open at shutdown are dropped without a Complete event.
    for (auto& [id, transfer] : transfers_) Remove(*transfer);
    transfers_.clear();
}

// Sets up both a new transfer and the next hop of a redirect. The reset clears the old hop's
// options, such as those of a POST, but keeps the handle. The handle must not be in multi_ while
// this runs.
void HttpClient::Impl::Configure(Transfer& transfer) {
    if (!transfer.easy) {
        transfer.easy = Curl().easy_init();
    } else {
        Curl().easy_reset(transfer.easy);
    }
    CURL* easy = transfer.easy;
    const HttpRequest& request = transfer.request;
    Curl().easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    Curl().easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    // Keeps curl from using signals for its timeouts, which does not go together with several
    // threads.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // followed here, so that each target is checked
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, kVerifyHostName);
    Curl().easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    if (request.stallTimeout.count() > 0) {
        Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // curl counts whole seconds here, so the value is rounded up: 1500 ms gives 2499 / 1000 =
        // 2. Rounding down would turn 500 ms into 0, which switches the check off.
        Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                           static_cast<long>((request.stallTimeout.count() + 999) / 1000));
    }
    if (options_.loopbackOnly) Curl().easy_setopt(easy, CURLOPT_PROXY, "");  // a proxy would be another host
    Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    Curl().easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    Curl().easy_setopt(easy, CURLOPT_PREREQFUNCTION, &OnConnected);
    Curl().easy_setopt(easy, CURLOPT_PREREQDATA, &transfer);
    if (request.method == HttpMethod::Post) {
        Curl().easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy this body; it stays valid because the request lives in the Transfer.
        // The explicit size lets it contain zero bytes.
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // Frees the previous hop's list, which the reset handle no longer refers to. On the first call
    // it is null, which curl accepts.
    Curl().slist_free_all(transfer.headerList);
    transfer.headerList = Curl().slist_append(nullptr, "Expect:");  // no second's wait for "100 Continue"
    for (const auto& [name, value] : request.headers) {
        transfer.headerList = Curl().slist_append(transfer.headerList, (name + ": " + value).c_str());
    }
    // A Cache-Control header set by the caller takes precedence.
    if (request.stream && FindHeader(request.headers, "Cache-Control").empty()) {
        transfer.headerList = Curl().slist_append(transfer.headerList, "Cache-Control: no-cache");
    }
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    // Each hop starts unconnected, so a redirect target that cannot be reached is reported as
    // ConnectTimeout and not as Timeout.
    transfer.connected = false;
    transfer.StartReply();
}

// The handle leaves multi_ before it is destroyed, and the header list goes last because curl only
// borrows it. The map entry is left to the caller.
void HttpClient::Impl::Remove(Transfer& transfer) {
    if (transfer.easy) {
        Curl().multi_remove_handle(multi_, transfer.easy);
        Curl().easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    Curl().slist_free_all(transfer.headerList);
    transfer.headerList = nullptr;
}

// Copies rather than moves, since the same transfer may need this for its Headers event and again
// for Complete. The body is left to Finish().
HttpResponse HttpClient::Impl::ResponseOf(Transfer& transfer) {
    HttpResponse response;
    response.id = transfer.id;
    response.status = transfer.status;
    response.reason = transfer.reason;
    response.headers = transfer.headers;
    response.contentLength = transfer.contentLength;
    response.finalUrl = transfer.url;
    return response;
}

// Headers are queued before data, which gives onHeaders its place ahead of onData. After pieces of
// 1000 and 2000 bytes one event carries 3000 with `received` 3000; 500 more then arrive with
// `received` 3500.
void HttpClient::Impl::FlushPending(Transfer& transfer) {
    if (transfer.headersReady && !transfer.headersSent) {
        transfer.headersSent = true;
        Event event;
        event.kind = Event::Kind::Headers;
        event.id = transfer.id;
        event.response = ResponseOf(transfer);
        Push(std::move(event));
    }
    if (transfer.pending.empty()) return;
    Event event;
    event.kind = Event::Kind::Data;
    event.id = transfer.id;
    event.data.swap(transfer.pending);
    event.received = transfer.received;
    event.total = transfer.contentLength;
    Push(std::move(event));
}

// Unless a redirect is followed, this destroys the transfer, so the caller must not use the
// reference afterwards.
void HttpClient::Impl::Finish(Transfer& transfer, CURLcode code) {
    if (code == CURLE_OK && transfer.skipBody && FollowRedirect(transfer)) return;
    // A reply taken for a redirect can turn out final when curl names no target. Its headers were
    // held back until now, and this sends them ahead of the Complete event.
    if (code == CURLE_OK && !transfer.failureSet) transfer.headersReady = true;
    FlushPending(transfer);
    Event event;
    event.id = transfer.id;
    event.response = ResponseOf(transfer);
    event.response.body = std::move(transfer.body);
    // Tested before `code`, because a refused redirect ends with CURLE_OK: the reply itself
    // arrived whole.
    if (transfer.failureSet) {
        event.response.failure = transfer.failure;
        event.response.error = transfer.failureText;
    } else if (code != CURLE_OK) {
        event.response.failure = transfer.tooLarge ? HttpFailure::TooLarge : FailureOf(code, transfer.connected);
        event.response.error = transfer.tooLarge
                                   ? "the reply is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes"
                               : transfer.errorText[0] ? transfer.errorText
                                                       : Curl().easy_strerror(code);
    }
    if (event.response.failure != HttpFailure::None) {
        // A failed request reports status 0, so a refused 302 does not look like a reply. Only
        // CutShort keeps the status that the server sent.
        event.response.status = event.response.failure == HttpFailure::CutShort ? event.response.status : 0;
        Log::Debug("HttpClient failed ", UrlWithoutQuery(transfer.url), ": ", event.response.error);
    }
    Push(std::move(event));
    // Copied because erasing the entry destroys the transfer, and its own id with it.
    HttpRequestId id = transfer.id;
    Remove(transfer);
    transfers_.erase(id);
}

// Follows the redirect that the finished reply asks for; false when the reply is final after all.
bool HttpClient::Impl::FollowRedirect(Transfer& transfer) {
    char* target = nullptr;
    // curl gives the target as an absolute URL, with a relative Location already resolved. The
    // text belongs to the easy handle.
    Curl().easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &target);
    if (!target) return false;
    UrlCheck check = CheckUrl(target, options_.loopbackOnly);
    if (check.failure != HttpFailure::None) {
        transfer.SetFailure(check.failure, "redirect refused: " + check.error);
        return false;
    }
    // With maxRedirects 5 the fifth redirect is followed, and the sixth makes 6 > 5 and fails.
    // With 0 the first one fails.
    if (++transfer.redirects > options_.maxRedirects) {
        transfer.SetFailure(HttpFailure::TooManyRedirects,
                            "more than " + std::to_string(options_.maxRedirects) + " redirects");
        return false;
    }
    HttpRequest& request = transfer.request;
    // As browsers do: these turn a POST into a GET without a body; 307 and 308 repeat it as it was.
    if (request.method == HttpMethod::Post && transfer.status <= 303) {
        request.method = HttpMethod::Get;
        request.body.clear();
    }
    // Scheme, host and port must all match, so going from http to https on one host also drops
    // these headers. They are erased from the request itself and do not return on a later hop.
    if (check.origin != transfer.origin) {
        std::erase_if(request.headers, [](const auto& header) {
            return EqualNoCase(header.first, "Authorization") || EqualNoCase(header.first, "Cookie") ||
                   EqualNoCase(header.first, "Proxy-Authorization");
        });
    }
    transfer.url = check.url;
    transfer.origin = check.origin;
    Log::Debug("HttpClient redirected to ", UrlWithoutQuery(transfer.url));
    // A finished handle has to leave the multi handle before it can be set up and added again. The
    // new URL is stored first because Configure() reads it.
    Curl().multi_remove_handle(multi_, transfer.easy);
    Configure(transfer);
    Curl().multi_add_handle(multi_, transfer.easy);
    return true;
}

HttpClient::HttpClient() : HttpClient(Options{}) {}
HttpClient::HttpClient(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Start(HttpRequest request) {
    return impl_->Start(std::move(request));
}
void HttpClient::Cancel(HttpRequestId id) {
    impl_->Cancel({id});
}
void HttpClient::CancelOwner(HttpOwner owner) {
    // The ids are gathered first and cancelled afterwards, so a request that another thread starts
    // in between is not covered. Owner 0 matches the requests started without an owner.
    impl_->Cancel(impl_->IdsOf([owner](const Callbacks& callbacks) { return callbacks.owner == owner; }));
}
void HttpClient::CancelAll() {
    impl_->Cancel(impl_->IdsOf([](const Callbacks&) { return true; }));
}
void HttpClient::Poll() {
    impl_->Poll();
}
int HttpClient::InFlight() const {
    return impl_->InFlight();
}

std::string EscapeUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // Works on bytes, so a character of several UTF-8 bytes becomes several escapes: "a é" gives
    // "a%20%C3%A9". The unsigned type keeps `c >> 4` within the 16 digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    return escaped;
}

}  // namespace engine
