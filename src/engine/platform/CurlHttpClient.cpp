#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>

#include "engine/base/Strings.h"
#include "engine/platform/Addresses.h"

namespace q7 {

/// One request under way. Destroying it takes it off the multi handle.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const std::string& address, const HttpLimits& limits, std::shared_ptr<HttpRequest> request)
        : m_Multi(multi), m_Easy(curl_easy_init()), m_Limits(limits), m_Request(std::move(request)) {
        curl_easy_setopt(m_Easy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, limits.redirects);
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, limits.milliseconds);
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a name look-up waits for the resolver's thread.
        curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_Easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(m_Easy, CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(m_Multi, m_Easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
    }

    bool Is(const CURL* easy) const { return easy == m_Easy; }
    /// Answered, or nobody waits for the answer any more.
    bool IsOver() const { return m_Request->isDone || m_Request.use_count() == 1; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR) {
            m_Request->error = "The reply is too large";
        } else if (result != CURLE_OK) {
            m_Request->error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            m_Request->error = "HTTP status " + std::to_string(status);
        }
        if (!m_Request->error.empty()) m_Request->body.clear();
        m_Request->isDone = true;
    }

private:
    // Taking fewer bytes than offered ends the transfer with CURLE_WRITE_ERROR.
    static size_t OnBody(char* data, size_t /*one*/, size_t count, void* owner) {
        auto& self = *static_cast<Transfer*>(owner);
        if (self.m_Request->body.size() + count > self.m_Limits.bodyBytes) return 0;
        self.m_Request->body.append(data, count);
        return count;
    }

    static size_t OnHeader(char* data, size_t /*one*/, size_t count, void* owner) {
        auto& self = *static_cast<Transfer*>(owner);
        self.m_HeaderBytes += count;
        if (self.m_HeaderBytes > self.m_Limits.headerBytes) return 0;

        const std::string_view line(data, count);
        if (line.starts_with("HTTP/")) {
            self.m_Request->headers.clear();  // Those of a redirect.
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string name(line.substr(0, colon));
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            self.m_Request->headers.emplace_back(std::move(name), Trimmed(line.substr(colon + 1)));
        }
        return count;
    }

    CURLM* m_Multi;
    CURL* m_Easy;
    HttpLimits m_Limits;
    std::shared_ptr<HttpRequest> m_Request;
    size_t m_HeaderBytes = 0;
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : m_Limits(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    curl_multi_setopt(m_Multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, limits.connections);
}

CurlHttpClient::~CurlHttpClient() {
    m_Transfers.clear();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpRequest> CurlHttpClient::Get(std::string_view address, size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>();
    if (IsWebAddress(address)) {
        HttpLimits limits = m_Limits;
        if (maxBytes > 0) limits.bodyBytes = std::min(limits.bodyBytes, maxBytes);
        m_Transfers.push_back(std::make_unique<Transfer>(m_Multi, std::string(address), limits, request));
    } else {
        m_Refused.push_back(request);
    }
    return request;
}

bool CurlHttpClient::IsReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each && !reachable; each = each->ifa_next) {
        const bool running = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        reachable = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

void CurlHttpClient::Poll() {
    for (const auto& request : std::exchange(m_Refused, {})) *request = {.isDone = true, .error = "No web address"};
    if (m_Transfers.empty()) return;

    int ignored = 0;
    curl_multi_perform(m_Multi, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &ignored)) {
        for (const auto& transfer : m_Transfers) {
            if (message->msg == CURLMSG_DONE && transfer->Is(message->easy_handle))
                transfer->Finish(message->data.result);
        }
    }
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->IsOver(); });
}

}  // namespace q7
