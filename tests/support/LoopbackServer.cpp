/*
 * Answers HTTP requests on loopback from a table of ready-made bytes, keyed by path. The
 * constructor starts one thread that accepts connections, and each connection gets a thread of its
 * own that reads a request, looks up the reply and sends it. The table and the list of requests
 * are shared with the test's thread under one mutex. Every wait ends soon after m_Stopping is set,
 * which lets the destructor join them all.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace q7 {
namespace {

// Each line in `headers` must bring its own line end, since the blank line before the body is
// added right after them.
std::string Response(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           headers + "\r\n" + body;
}

}  // namespace

LoopbackServer::LoopbackServer() : m_Listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address leaves the port at 0, so the system picks a free one and getsockname reads it
    // back. Tests can thus run side by side.
    if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, SOMAXCONN) != 0 ||
        getsockname(m_Listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    m_Port = ntohs(address.sin_port);
    m_Acceptor = std::thread(&LoopbackServer::AcceptAll, this);
}

LoopbackServer::~LoopbackServer() {
    m_Stopping = true;
    // The listener may be closed only after the join, because the accepting thread still polls it.
    m_Acceptor.join();
    close(m_Listener);
}

std::string LoopbackServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

std::string LoopbackServer::Serve(const std::string& path, const std::string& body) {
    return ServeRaw(path, Response("200 OK", "", body));
}

std::string LoopbackServer::Redirect(const std::string& path, const std::string& location) {
    return ServeRaw(path, Response("302 Found", "Location: " + location + "\r\n", ""));
}

std::string LoopbackServer::ServeRaw(const std::string& path, const std::string& bytes, Then then) {
    const std::scoped_lock lock(m_Mutex);
    m_Replies[path] = {bytes, then};
    return Address(path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

void LoopbackServer::AcceptAll() {
    // Leaving the function joins these threads, so joining the acceptor also waits for every
    // answer in progress.
    std::vector<std::jthread> answers;
    while (WaitFor(m_Listener, POLLIN)) {
        const int connection = accept(m_Listener, nullptr, nullptr);
        if (connection < 0) continue;
        answers.emplace_back([this, connection] {
            Answer(connection);
            close(connection);
        });
    }
}

void LoopbackServer::Answer(int connection) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        std::array<char, 1024> block{};
        const ssize_t count = WaitFor(connection, POLLIN) ? recv(connection, block.data(), block.size(), 0) : 0;
        if (count <= 0) return;
        request.append(block.data(), static_cast<size_t>(count));
    }
    // The path lies between the first two spaces: "GET /a HTTP/1.1" gives "/a".
    const size_t start = request.find(' ') + 1;
    const Reply reply = ReplyTo(request.substr(start, request.find(' ', start) - start));

    Send(connection, reply.bytes);
    if (reply.then == Then::Stall) WaitFor(connection, POLLIN);  // Until the client hangs up.
    const std::string filler(65536, 'x');
    while (reply.then == Then::Flood && Send(connection, filler)) continue;
}

LoopbackServer::Reply LoopbackServer::ReplyTo(const std::string& path) {
    const std::scoped_lock lock(m_Mutex);
    // Unknown paths are noted too, before the 404.
    m_Requests.push_back(path);
    const auto reply = m_Replies.find(path);
    return reply != m_Replies.end() ? reply->second : Reply{Response("404 Not Found", "", "Not found")};
}

bool LoopbackServer::WaitFor(int socket, short event) const {
    pollfd watched{.fd = socket, .events = event};
    while (!m_Stopping) {
        // The 20 ms limit bounds how long a stop can go unnoticed.
        if (poll(&watched, 1, 20) > 0) return true;
    }
    return false;
}

bool LoopbackServer::Send(int connection, std::string_view bytes) const {
    while (!bytes.empty() && WaitFor(connection, POLLOUT)) {
        // A client that hangs up must end the loop, not kill the test with SIGPIPE. A partial send
        // goes on with the rest.
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN) break;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return bytes.empty();
}

}  // namespace q7
