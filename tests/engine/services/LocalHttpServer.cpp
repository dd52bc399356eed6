/*
 * Serves canned HTTP answers from one background thread that polls a loopback socket, reads a
 * request up to the end of its headers and picks the answer by path. The constructor binds and
 * listens before it starts the thread, so the port is known and clients can connect once the
 * object exists. The destructor signals the thread through stopping_, and the waits for input are
 * short polls so that the flag is noticed soon.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine::Testing {
namespace {

constexpr unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                  0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                                  0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
                                  0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
                                  0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
                                  0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Port 0 lets the kernel choose a free port, and getsockname then reads the chosen number back
// into address. The caller owns the returned descriptor; on failure it is closed here before the
// throw.
int BoundSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop goes on from `sent`. Without
        // MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default end the
        // whole test process.
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return; // the client went away (a size cap or a time-out): nothing more to do
        sent += static_cast<size_t>(n);
    }
}

// Without a length the client can tell the end of the body only by the connection closing. Each
// line in extraHeaders must bring its own \r\n, because the blank line that ends the headers is
// added right after them.
std::string Response(const std::string& status, const std::string& body, bool withLength = true,
                     const std::string& extraHeaders = {}) {
    std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + extraHeaders;
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = BoundSocket(port_);
    if (listen(listener_, 16) != 0) {
        // The destructor does not run when a constructor throws, so the socket has to be closed
        // here.
        close(listener_);
        throw std::runtime_error("listen failed");
    }
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The flag comes first, or join would wait forever. The listener is closed last because Serve
    // polls it until the thread ends.
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::ClosedPort() {
    int port = 0;
    close(BoundSocket(port)); // bound but never listening, then released: connecting is refused
    return port;
}

void LocalHttpServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue; // wake up regularly to see whether to stop
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

// Gives up without counting the request if the headers take more than 5 seconds, the client hangs
// up or the server stops. Since one thread serves everybody, a silent client would otherwise block
// the next ones.
void LocalHttpServer::Answer(int connection) {
    std::string request;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        if (stopping_ || std::chrono::steady_clock::now() > deadline) return;
        pollfd readable{connection, POLLIN, 0};
        if (poll(&readable, 1, 20) <= 0) continue;
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from
    // 4. A request line without two spaces gives an empty path and ends in the 404 branch.
    const size_t pathStart = request.find(' ');
    const size_t pathEnd = pathStart == std::string::npos ? pathStart : request.find(' ', pathStart + 1);
    const std::string path =
        pathEnd == std::string::npos ? "" : request.substr(pathStart + 1, pathEnd - pathStart - 1);
    // Counted before the answer goes out, so a client that has its answer is already included in
    // served().
    ++served_;

    if (path == "/hello") {
        SendAll(connection, Response("200 OK", "Hello, world", true, "Content-Type: text/plain\r\n"));
    } else if (path == "/slow") {
        // Waits in small steps, and gives up as soon as the client hangs up (after its time-out).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            pollfd hangUp{connection, POLLIN, 0};
            // Peeking leaves the data unread; a result of 0 means that the client closed the
            // connection, a negative one that it failed.
            if (poll(&hangUp, 1, 10) > 0 && recv(connection, buffer, sizeof buffer, MSG_PEEK) <= 0) return;
        }
        SendAll(connection, Response("200 OK", "late"));
    } else if (path == "/large") {
        SendAll(connection, Response("200 OK", std::string(1 << 20, 'x')));
    } else if (path == "/stream") {
        SendAll(connection, Response("200 OK", std::string(1 << 20, 'y'), false));
    } else if (path == "/image.png") {
        // The size is passed explicitly because the bytes contain zeros, where a C string would
        // end.
        SendAll(connection, Response("200 OK", std::string(reinterpret_cast<const char*>(kPng), sizeof kPng),
                                     true, "Content-Type: image/png\r\n"));
    } else if (path == "/broken.png") {
        SendAll(connection, Response("200 OK", "this is not an image"));
    } else if (path == "/redirect") {
        // A client that follows the redirect comes back on a second connection, so served() grows
        // by two.
        SendAll(connection, Response("302 Found", "", true, "Location: /hello\r\n"));
    } else {
        SendAll(connection, Response("404 Not Found", "no such page"));
    }
}

} // namespace Engine::Testing
