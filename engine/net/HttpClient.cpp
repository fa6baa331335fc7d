/*
 * Runs GETs on one libcurl multi handle. Begin sets up an easy handle, attaches it and files its
 * Transfer in a map; Poll drives the attached handles, turns finished ones into an HttpResult and
 * completes their calls. An entry in the map stands for a handle still attached to the multi
 * handle, and Begin, Poll and the destructor keep the two in step. Once the client is constructed,
 * a transfer's failure reaches the caller as a result with status 0 and an error text, not as an
 * exception.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

#include "engine/settings/SettingKeys.h"

namespace engine {
namespace {

int PositiveOr(int value, int fallback) { return value > 0 ? value : fallback; }

struct Body {
    enum class Stop { None, TooLong, NoMemory };
    std::string text;
    std::size_t limit = 0;
    Stop stop = Stop::None;
};

// Called from C: nothing may be thrown out of it. Taking less than offered ends the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* target) noexcept {
    auto& body = *static_cast<Body*>(target);
    const std::size_t n = size * count;
    // The text never grows past the limit, so this subtraction cannot wrap, as adding n to the
    // size could. With a limit of 100 and 90 bytes held, 10 more fit and 11 stop the transfer.
    if (n > body.limit - body.text.size()) {
        body.stop = Body::Stop::TooLong;
        return 0;
    }
    try {
        body.text.append(data, n);
    } catch (...) {
        body.stop = Body::Stop::NoMemory;
        return 0;
    }
    return n;
}

// Error texts go to logs; keep the query, where the values travel, out of them.
std::string WithoutQuery(std::string text, const std::string& url) {
    const auto q = url.find('?');
    // An empty query must leave here: searching for an empty string matches at every position, and
    // the loop below would not end.
    if (q == std::string::npos || q + 1 >= url.size()) return text;
    const std::string query = url.substr(q + 1);
    constexpr std::string_view kHidden = "...";
    // The search goes on behind the inserted dots, so replaced text is not scanned again.
    for (auto at = text.find(query); at != std::string::npos; at = text.find(query, at + kHidden.size())) {
        text.replace(at, query.size(), kHidden);
    }
    return text;
}

// The scheme, host and port of a URL, without any user name or password.
std::string Origin(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url.substr(0, url.find_first_of("/?#")));
    const auto start = scheme + 3;
    std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return std::string(url.substr(0, start)) + std::string(authority);
}

// libcurl holds raw pointers to `body` and `error` while the transfer runs, so a Transfer stays at
// one heap address; moving its unique_ptr into the map does not move the object.
struct Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpCall> call;
    std::string url;
    Body body;
    std::array<char, CURL_ERROR_SIZE> error{};
};

}  // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    long connectTimeoutMs = kDefaultConnectTimeoutMs;
    long timeoutMs = kDefaultTimeoutMs;
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
    // Keyed by easy handle, since that is what a finished message from libcurl carries.
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::vector<std::string> unreachable;  // origins already named in a warning

    // The first transfer to an origin that got no reply says so on the terminal, once a run.
    void WarnUnreachable(const Transfer& t, const HttpResult& r) {
        std::string origin = Origin(t.url);
        if (std::find(unreachable.begin(), unreachable.end(), origin) != unreachable.end()) return;
        Debug::LogWarning("http: cannot reach " + origin + " (" + r.error + ")");
        unreachable.push_back(std::move(origin));
    }

    // Turns a finished transfer into its result and moves the body out, so it can be called once
    // per transfer. The body's own stop reasons are tested before the general code, because
    // libcurl reports a callback that took too little merely as a write error.
    HttpResult Finish(Transfer& t, CURLcode code) const {
        HttpResult r;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (t.body.stop == Body::Stop::TooLong || code == CURLE_FILESIZE_EXCEEDED) {
            // The headers may already have brought a status such as 200; it is cleared because a
            // cut-off reply counts as no reply.
            r.status = 0;
            r.error = "the reply is longer than " + std::to_string(maxReplyBytes) + " bytes";
            return r;
        }
        if (t.body.stop == Body::Stop::NoMemory) {
            r.status = 0;
            r.error = "no memory for the reply";
            return r;
        }
        if (code != CURLE_OK) {
            r.status = 0;
            std::string text = curl_easy_strerror(code);
            // libcurl's buffer adds detail to the generic text when it has any; the first byte is
            // zero otherwise.
            if (t.error[0] != '\0') text += std::string(": ") + t.error.data();
            r.error = WithoutQuery(std::move(text), t.url);
            return r;
        }
        r.body = std::move(t.body.text);
        // Redirects are not followed, so a 302 ends up here as a failure that still carries its
        // status and body.
        r.ok = r.status >= 200 && r.status < 300;
        if (!r.ok) r.error = "HTTP status " + std::to_string(r.status);
        return r;
    }

    // The handle must leave the multi handle before it is freed.
    void Remove(CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
};

HttpClient::HttpClient(const Settings& s) : impl_(std::make_unique<Impl>()) {
    // Reference-counted inside libcurl; paired with the cleanup in the destructor.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("http: libcurl did not start");
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) {
        // A constructor that throws gets no destructor call, so the global start is undone here.
        curl_global_cleanup();
        throw std::runtime_error("http: libcurl did not start");
    }
    curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
    // Zero or negative settings fall back to the default; libcurl would read a zero total timeout
    // as no limit at all.
    impl_->connectTimeoutMs =
        PositiveOr(s.Int(setting_keys::kHttpConnectTimeoutMs, kDefaultConnectTimeoutMs), kDefaultConnectTimeoutMs);
    impl_->timeoutMs = PositiveOr(s.Int(setting_keys::kHttpTimeoutMs, kDefaultTimeoutMs), kDefaultTimeoutMs);
    impl_->maxReplyBytes = static_cast<std::size_t>(
        PositiveOr(s.Int(setting_keys::kHttpMaxReplyBytes, kDefaultMaxReplyBytes), kDefaultMaxReplyBytes));
}

HttpClient::~HttpClient() {
    // The map is moved out first, so the loop walks a local container that completing a call
    // cannot change.
    auto transfers = std::move(impl_->transfers);
    for (auto& [easy, t] : transfers) {
        impl_->Remove(easy);
        t->call->Complete(HttpResult{false, 0, {}, "cancelled: the HTTP client was closed"});
    }
    // Comes after the loop, when the easy handles filed in the map have been detached and freed.
    curl_multi_cleanup(impl_->multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpCall> HttpClient::Start(std::string url) { return Begin(std::move(url)); }

// Never returns null: when a transfer cannot start, the call comes back already completed with the
// error, and nothing is filed in the map.
std::shared_ptr<HttpCall> HttpClient::Begin(std::string url) {
    auto call = std::make_shared<HttpCall>();
    auto t = std::make_unique<Transfer>();
    t->call = call;
    t->url = std::move(url);
    t->body.limit = impl_->maxReplyBytes;
    t->easy = curl_easy_init();
    if (t->easy == nullptr) {
        call->Complete(HttpResult{false, 0, {}, "cannot start an HTTP transfer"});
        return call;
    }
    CURL* e = t->easy;
    CURLcode rc = CURLE_OK;
    // The first failing option sticks in `rc` and the later ones are skipped, so one test after
    // the list covers them all.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_URL, t->url.c_str());
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, impl_->connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, impl_->timeoutMs);
    // A declared length past the limit ends the transfer before its body comes.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(impl_->maxReplyBytes));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_WRITEFUNCTION, &AppendBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t->body));
    set(CURLOPT_ERRORBUFFER, t->error.data());
    // A refusal by the multi handle is folded into `rc` to share the cleanup below.
    if (rc == CURLE_OK && curl_multi_add_handle(impl_->multi, e) != CURLM_OK) rc = CURLE_FAILED_INIT;
    if (rc != CURLE_OK) {
        call->Complete(HttpResult{false, 0, {}, WithoutQuery(curl_easy_strerror(rc), t->url)});
        // Transfer has no destructor that frees its handle, so this path does it by hand.
        curl_easy_cleanup(e);
        return call;
    }
    // The key is the saved `e`, because `t` is given away in the same call.
    impl_->transfers.emplace(e, std::move(t));
    return call;
}

Await<HttpResult> HttpClient::Get(std::string url) {
    auto call = Begin(std::move(url));
    auto state = std::make_shared<AsyncState<HttpResult>>();
    // Also right for a call that failed to start: it is already done, so the waiter is resolved at
    // once.
    call->AddWaiter(state);
    return Await<HttpResult>(state);
}

void HttpClient::Poll() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    // Does the work that is ready now and returns without waiting for the network.
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const auto it = impl_->transfers.find(msg->easy_handle);
        if (it == impl_->transfers.end()) continue;
        // The transfer leaves the map before its call completes, so inFlight() no longer counts it
        // and no iterator is held if completion starts another request.
        auto t = std::move(it->second);
        impl_->transfers.erase(it);
        const CURLcode code = msg->data.result;  // msg is invalid once the handle is removed
        HttpResult result = impl_->Finish(*t, code);
        if (result.status == 0) impl_->WarnUnreachable(*t, result);
        impl_->Remove(t->easy);
        t->call->Complete(std::move(result));
    }
}

std::size_t HttpClient::inFlight() const { return impl_->transfers.size(); }

}  // namespace engine
