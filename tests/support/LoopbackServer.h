/// A real HTTP server on 127.0.0.1, which can also misbehave. It serves on threads of its own until destroyed.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace q7 {

class LoopbackServer {
public:
    /// What happens after a path's bytes are sent.
    enum class Then { Close, Stall, Flood };

    LoopbackServer();
    ~LoopbackServer();

    std::string Address(const std::string& path = {}) const;
    /// These return the path's address. An unknown path answers 404.
    std::string Serve(const std::string& path, const std::string& body);
    std::string Redirect(const std::string& path, const std::string& location);
    std::string ServeRaw(const std::string& path, const std::string& bytes, Then then = Then::Close);

    /// The paths asked for so far.
    std::vector<std::string> Requests() const;

private:
    struct Reply {
        std::string bytes;
        Then then = Then::Close;
    };

    void AcceptAll();
    void Answer(int connection);
    Reply ReplyTo(const std::string& path);
    /// False once the server is stopping.
    bool WaitFor(int socket, short event) const;
    bool Send(int connection, std::string_view bytes) const;

    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stopping = false;
    mutable std::mutex m_Mutex;
    std::map<std::string, Reply> m_Replies;
    std::vector<std::string> m_Requests;
    std::thread m_Acceptor;
};

}  // namespace q7
