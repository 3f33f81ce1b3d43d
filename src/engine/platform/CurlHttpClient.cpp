/*
 * Fetches web addresses without blocking the caller. Get hands back a shared request at once and
 * either starts a transfer for it or notes why it was refused; the answer arrives in a later Poll,
 * which drives libcurl. While Poll runs, libcurl calls back into each transfer to fill in headers
 * and body, and the finished result then settles the error text and marks the request done. The
 * caller and the transfer share the request, so letting go of it is how a caller cancels. Poll has
 * to be called again and again for anything to progress.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>
#include <optional>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Addresses.h"

namespace q7 {
namespace {

/// libcurl, opened when the first request to a web address is made. It brings two dozen libraries of its own, and the
/// game as shipped contacts nobody, so it is not loaded with the program.
struct Curl {
    /// Null if libcurl cannot be opened; the reason is logged once.
    static const Curl* Get();

    // decltype only reads the declarations in curl.h and calls nothing, so the pointers get the
    // exact types while the program needs no libcurl symbol at link time.
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_setopt) multi_setopt;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

const Curl* Curl::Get() {
    // Runs once, at the first call, and a failure is remembered as well: a library that could not
    // be opened is not tried again in this run.
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        // Kept open for the rest of the run: libcurl cannot be unloaded safely once it has started its threads.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        Curl curl{};
        bool found = library != nullptr;
        // After the first name that is missing, the remaining pointers become null without a
        // look-up. This also keeps a null library away from dlsym, which could take it for a
        // search through everything already loaded.
        const auto bind = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(found ? dlsym(library, name) : nullptr);
            found = found && function;
        };
        bind(curl.global_init, "curl_global_init");
        bind(curl.global_cleanup, "curl_global_cleanup");
        bind(curl.easy_init, "curl_easy_init");
        bind(curl.easy_setopt, "curl_easy_setopt");
        bind(curl.easy_getinfo, "curl_easy_getinfo");
        bind(curl.easy_strerror, "curl_easy_strerror");
        bind(curl.easy_cleanup, "curl_easy_cleanup");
        bind(curl.multi_init, "curl_multi_init");
        bind(curl.multi_setopt, "curl_multi_setopt");
        bind(curl.multi_add_handle, "curl_multi_add_handle");
        bind(curl.multi_remove_handle, "curl_multi_remove_handle");
        bind(curl.multi_perform, "curl_multi_perform");
        bind(curl.multi_info_read, "curl_multi_info_read");
        bind(curl.multi_cleanup, "curl_multi_cleanup");
        if (found) return curl;
        Log::Warning("Nothing can be fetched from the web: {}", library ? "libcurl is too old" : dlerror());
        return std::nullopt;
    }();
    // The static outlives every client, so transfers can keep a reference to the table.
    return loaded ? &*loaded : nullptr;
}

}  // namespace

/// One request under way. Destroying it takes it off the multi handle.
class CurlHttpClient::Transfer {
public:
    // The easy handle gets `this` for its callbacks, so a transfer must stay at one address while
    // it lives. That is why it cannot be copied and is held by unique_ptr. libcurl copies the URL,
    // so `address` need not outlive the call.
    Transfer(const Curl& curl, CURLM* multi, const std::string& address, const HttpLimits& limits,
             std::shared_ptr<HttpRequest> request)
        : m_Curl(curl), m_Multi(multi), m_Easy(curl.easy_init()), m_Limits(limits), m_Request(std::move(request)) {
        // Named as libcurl's own, so that its header still checks the type of every option's value.
        const auto curl_easy_setopt = m_Curl.easy_setopt;
        // The options are read as variadic arguments, so numbers have to be passed as long: hence
        // 1L here and the long fields in HttpLimits.
        curl_easy_setopt(m_Easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have their own list, so a reply cannot lead the transfer on to another scheme
        // such as file.
        curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, limits.redirects);
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, limits.milliseconds);
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a name look-up waits for the resolver's thread.
        curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_Easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(m_Easy, CURLOPT_HEADERDATA, this);
        m_Curl.multi_add_handle(m_Multi, m_Easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle has to leave the multi handle before it is cleaned up. For a transfer still under
    // way, this is what cancels it.
    ~Transfer() {
        m_Curl.multi_remove_handle(m_Multi, m_Easy);
        m_Curl.easy_cleanup(m_Easy);
    }

    bool Is(const CURL* easy) const { return easy == m_Easy; }
    /// Answered, or nobody waits for the answer any more.
    bool IsOver() const { return m_Request->isDone || m_Request.use_count() == 1; }

    // Called from Poll once libcurl reports the end. A transfer that libcurl counts as a success
    // still fails on a status outside 200 to 299: 204 / 100 is 2 and passes, 404 / 100 is 4 and
    // becomes "HTTP status 404".
    void Finish(CURLcode result) {
        long status = 0;
        m_Curl.easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        // Both callbacks refuse data in the same way, so this covers a body and headers that go
        // over their limits.
        if (result == CURLE_WRITE_ERROR) {
            m_Request->error = "The reply is too large";
        } else if (result != CURLE_OK) {
            m_Request->error = m_Curl.easy_strerror(result);
        } else if (status / 100 != 2) {
            m_Request->error = "HTTP status " + std::to_string(status);
        }
        // A failed request shows no partial body, though its headers stay.
        if (!m_Request->error.empty()) m_Request->body.clear();
        m_Request->isDone = true;
    }

private:
    // Taking fewer bytes than offered ends the transfer with CURLE_WRITE_ERROR.
    static size_t OnBody(char* data, size_t /*one*/, size_t count, void* owner) {
        auto& self = *static_cast<Transfer*>(owner);
        // Tested before appending, so the body never grows past the limit. With a limit of 10 and
        // 8 bytes held, 2 more are taken, but 3 more end the transfer.
        if (self.m_Request->body.size() + count > self.m_Limits.bodyBytes) return 0;
        self.m_Request->body.append(data, count);
        return count;
    }

    static size_t OnHeader(char* data, size_t /*one*/, size_t count, void* owner) {
        auto& self = *static_cast<Transfer*>(owner);
        // Counted over the whole transfer and not reset at a redirect, so a chain of replies
        // shares one allowance.
        self.m_HeaderBytes += count;
        if (self.m_HeaderBytes > self.m_Limits.headerBytes) return 0;

        const std::string_view line(data, count);
        // A status line opens each reply, so only the headers of the last one remain.
        if (line.starts_with("HTTP/")) {
            self.m_Request->headers.clear();  // Those of a redirect.
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string name(line.substr(0, colon));
            // Header names ignore case, so they are stored in lower case: "Content-Type" becomes
            // "content-type". A repeated header gives one entry for each line.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            self.m_Request->headers.emplace_back(std::move(name), Trimmed(line.substr(colon + 1)));
        }
        return count;
    }

    const Curl& m_Curl;
    CURLM* m_Multi;
    CURL* m_Easy;
    HttpLimits m_Limits;
    std::shared_ptr<HttpRequest> m_Request;
    size_t m_HeaderBytes = 0;
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : m_Limits(limits) {}

// Transfers go first, because each one still takes its handle off m_Multi. A set m_Multi means
// that Curl::Get has already succeeded, so its result can be dereferenced here and in Poll.
CurlHttpClient::~CurlHttpClient() {
    m_Transfers.clear();
    if (!m_Multi) return;
    const Curl& curl = *Curl::Get();
    curl.multi_cleanup(m_Multi);
    curl.global_cleanup();
}

// Never returns null: a refused address also gets a request, which fails at the next Poll, so
// callers handle both cases alike.
std::shared_ptr<const HttpRequest> CurlHttpClient::Get(std::string_view address, size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>();
    const Curl* curl = IsWebAddress(address) ? Curl::Get() : nullptr;
    if (curl && !m_Multi) {
        curl->global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl->multi_init();
        curl->multi_setopt(m_Multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, m_Limits.connections);
    }
    if (curl) {
        HttpLimits limits = m_Limits;
        // A caller can lower the limit but not raise it, and 0 keeps the client's own. With the
        // default of 4,194,304 bytes, 1,000 gives 1,000 and 10,000,000 gives 4,194,304.
        if (maxBytes > 0) limits.bodyBytes = std::min(limits.bodyBytes, maxBytes);
        m_Transfers.push_back(std::make_unique<Transfer>(*curl, m_Multi, std::string(address), limits, request));
    } else {
        m_Refused.push_back({request, IsWebAddress(address) ? "HTTP is not available" : "No web address"});
    }
    return request;
}

bool CurlHttpClient::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each && !reachable; each = each->ifa_next) {
        // Masking both flags and comparing with one demands that the interface is running and is
        // not loopback.
        const bool running = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An interface may be listed without an address, so the pointer is tested first.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        reachable = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

void CurlHttpClient::Poll() {
    // The list is emptied before the answers are given, so each refusal is delivered once.
    for (const auto& [request, why] : std::exchange(m_Refused, {})) *request = {.isDone = true, .error = why};
    if (m_Transfers.empty()) return;

    const Curl& curl = *Curl::Get();
    int ignored = 0;
    // Does what can be done now and returns without waiting for the network.
    curl.multi_perform(m_Multi, &ignored);
    while (const CURLMsg* message = curl.multi_info_read(m_Multi, &ignored)) {
        for (const auto& transfer : m_Transfers) {
            if (message->msg == CURLMSG_DONE && transfer->Is(message->easy_handle))
                transfer->Finish(message->data.result);
        }
    }
    // Left until all messages are read, since destroying a transfer frees the handle that a
    // message may name. Transfers whose caller has let go are dropped here too, finished or not.
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->IsOver(); });
}

}  // namespace q7
