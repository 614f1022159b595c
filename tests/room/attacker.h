#pragma once
// The attacks on the room's port, each on a thread of its own with plain blocking sockets, as
// fast as the loopback takes them, until stopped: what a page of another site, a broken phone
// or a pupil with a script can send. None of them keeps what it sends, so the memory of the
// process is the room's.
#include <arpa/inet.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class Attacker {
public:
    using Attack = std::function<void(Attacker&)>;

    Attacker(int port, Attack attack) : port_(port), thread_([this, attack] { attack(*this); }) {}
    ~Attacker()
    {
        stop_ = true;
        thread_.join();
        for (int fd : fds_)
            ::close(fd);
    }
    bool stopped() const { return stop_; }

    // A connection from `from` (127.0.0.x), kept until the attack ends; -1 when refused.
    int open(const char* from = "127.0.0.5")
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return -1;
        timeval t{0, 100000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &a.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        a.sin_port = htons(quint16(port_));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            return -1;
        }
        fds_.push_back(fd);
        return fd;
    }
    // Sends all of `bytes` unless the room closes the connection or the attack ends.
    bool send(int fd, const std::string& bytes)
    {
        for (std::size_t at = 0; at < bytes.size() && !stop_;) {
            const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n > 0)
                at += std::size_t(n);
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return false;
        }
        return !stop_;
    }
    // A WebSocket of the room's (no Origin, as a script sends it); -1 when not opened.
    int openSocket()
    {
        const int fd = open();
        if (fd < 0)
            return -1;
        if (!send(fd, "GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_)
                                    + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
                                      "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")) {
            drop(fd);
            return -1;
        }
        std::string head;
        char c;
        while (!stop_ && head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(fd, &c, 1, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                drop(fd);
                return -1;
            }
            if (n == 1)
                head += c;
        }
        if (head.rfind("HTTP/1.1 101", 0) == 0)
            return fd;
        drop(fd);
        return -1;
    }
    // A phone's frame, masked unless told otherwise; `length` may claim more than is sent.
    static std::string frame(int opcode, const std::string& payload, bool masked = true)
    {
        std::string f(1, char(0x80 | opcode));
        const char maskBit = masked ? char(0x80) : char(0);
        if (payload.size() < 126) {
            f += char(maskBit | char(payload.size()));
        } else {
            f += char(maskBit | 126);
            f += char(payload.size() >> 8);
            f += char(payload.size() & 0xFF);
        }
        if (masked)
            f += std::string(4, '\0'); // a mask of zeros leaves the payload as it is
        return f + payload;
    }
    // Keeps sending `bytes` on a connection that `start` opens, and opens another when the room
    // closes it.
    void flood(const std::function<int()>& start, const std::string& bytes)
    {
        while (!stop_) {
            const int fd = start();
            while (fd >= 0 && send(fd, bytes)) {
            }
            if (fd >= 0)
                drop(fd);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void drop(int fd)
    {
        ::close(fd);
        std::erase(fds_, fd);
    }
    int port() const { return port_; }

private:
    const int port_;
    std::atomic<bool> stop_{false};
    std::vector<int> fds_;
    std::thread thread_;
};
