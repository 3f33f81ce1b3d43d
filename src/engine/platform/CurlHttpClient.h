/// HTTP through libcurl's multi interface. A reply that is slow, huge, cut short or no success is a failed request.
/// libcurl is loaded only when the first request to a web address is made.
#pragma once

#include <vector>

#include "engine/platform/Platform.h"

namespace q7 {

struct HttpLimits {
    long milliseconds = 20'000;
    size_t bodyBytes = size_t{4} << 20;
    size_t headerBytes = size_t{64} << 10;
    long redirects = 5;
    /// Further requests wait their turn.
    long connections = 8;
};

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;
    ~CurlHttpClient() override;

    using HttpClient::Get;
    std::shared_ptr<const HttpRequest> Get(std::string_view address, size_t maxBytes) override;
    /// Some network interface other than loopback is up. Nobody is contacted to find out.
    bool IsReachable() const override;
    void Poll() override;

private:
    class Transfer;

    HttpLimits m_Limits;
    /// The CURLM handle, once libcurl is loaded.
    void* m_Multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
    /// With the reason.
    std::vector<std::pair<std::shared_ptr<HttpRequest>, std::string>> m_Refused;
};

}  // namespace q7
