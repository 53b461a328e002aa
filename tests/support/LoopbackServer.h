// A small HTTP server on loopback that can also misbehave, for tests of the real client.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Answers each connection on a worker thread of its own, so a path that hangs or streams without
// end does not hold up other requests. The constructor binds the socket and starts the acceptor,
// which starts a worker for each client. A worker reads one request, looks its path up in the
// answers the test has registered, and sends the stored text. Sockets stay open after their worker
// has finished; the destructor closes them.
class LoopbackServer {
public:
    LoopbackServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // The address holds port 0, so the system picks a free port and tests can run side by
        // side. getsockname then writes the chosen port back into the address.
        if (::bind(listener_, generic, size) != 0 || ::listen(listener_, SOMAXCONN) != 0 ||
            ::getsockname(listener_, generic, &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
        // Started last, when the socket listens and the members declared further down are already
        // constructed, because the thread uses them at once.
        acceptor_ = std::thread([this] { acceptAll(); });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        ::shutdown(listener_, SHUT_RDWR);
        // The shutdown above makes accept4 fail, which ends the acceptor. Once it is joined,
        // connections_ can no longer grow and is walked without a lock. Each socket is then shut
        // down before its worker is joined, to wake one that is blocked in recv or send.
        acceptor_.join();
        for (auto& [socket, worker] : connections_) {
            ::shutdown(socket, SHUT_RDWR);
            worker.join();
            ::close(socket);
        }
        ::close(listener_);
    }

    // Paths begin with '/'. Any path without an answer gets status 404.
    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void serve(const std::string& path, const std::string& body, int status = 200) {
        route(path, {.text = message(status, "", body)});
    }
    void redirect(const std::string& path, const std::string& target) {
        route(path, {.text = message(302, "Location: " + target + "\r\n", "")});
    }
    // The header has no Content-Length, so the client cannot tell where the body ends and has to
    // set its own limit.
    void serveEndlessBody(const std::string& path) {
        route(path, {.text = "HTTP/1.1 200 OK\r\n\r\n", .endless = true});
    }
    void neverAnswer(const std::string& path) { route(path, {.text = ""}); }

    std::vector<std::string> requestedPaths() {
        const std::scoped_lock lock(mutex_);
        return requested_;
    }

private:
    struct Answer {
        std::string text;
        bool endless = false;
    };

    // Content-Length is counted in bytes from the body: "hello" gives 5. "Connection: close" tells
    // the client not to reuse the connection, since a worker reads a single request.
    static std::string message(int status, const std::string& headers, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would kill the test process. A partial write counts as failure too.
    static bool send(int socket, const std::string& text) {
        return ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    void route(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex_);
        answers_[path] = std::move(answer);
    }

    void acceptAll() {
        for (int socket = 0; (socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            connections_.emplace_back(socket, std::thread([this, socket] { respond(socket); }));
    }

    // Records the path even if it ends in a 404. The answer is returned as a copy, so a later
    // route() cannot change it while it is being sent.
    Answer answerFor(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        requested_.push_back(path);
        return answers_.contains(path) ? answers_[path] : Answer{.text = message(404, "", "")};
    }

    void respond(int socket) {
        std::string request;
        std::array<char, 4096> chunk{};
        // The whole text is searched after each read, since the blank line that ends the header
        // may be split between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
            if (count <= 0)
                return;
            request.append(chunk.data(), static_cast<std::size_t>(count));
        }
        // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, so the path is the two
        // characters "/a".
        const std::size_t start = request.find(' ') + 1;
        const Answer answer = answerFor(request.substr(start, request.find(' ', start) - start));
        send(socket, answer.text);
        const std::string filler(answer.endless ? 65536 : 0, ' ');
        // Runs until a send fails, either because the client hung up or because the destructor
        // shut the socket down.
        while (answer.endless && send(socket, filler)) {
        }
    }

    int listener_;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::pair<int, std::thread>> connections_;
    // Guards answers_ and requested_, which the test's thread and the workers share.
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requested_;
};
