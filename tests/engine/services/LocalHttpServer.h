#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Engine::Testing {

/// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for web request tests. One thread
/// accepts and answers one connection at a time (every answer closes the connection). Routes:
///   /hello        200 "Hello, world" (text/plain)
///   /missing      404 "no such page"
///   /slow         waits 5 s (less when stopped or the client hangs up), then 200 "late"
///   /large        200 with 1 MiB of 'x' and its Content-Length
///   /stream       200 with 1 MiB of 'y' without a length (ends when the connection closes)
///   /image.png    200 a 2×1 RGBA PNG (red, then half-transparent blue)
///   /broken.png   200 bytes that are no image
///   /redirect     302 to /hello
/// anything else  404.
class LocalHttpServer {
public:
    LocalHttpServer();
    /// Stops accepting, ends a slow answer early and joins the thread.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    /// "http://127.0.0.1:<port><path>".
    [[nodiscard]] std::string Url(const std::string& path) const;
    /// Requests answered so far.
    [[nodiscard]] int served() const { return served_; }

    /// A loopback port with nothing listening on it (connections are refused).
    [[nodiscard]] static int ClosedPort();

private:
    void Serve();
    void Answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

} // namespace Engine::Testing
