// A loopback port that takes connections and never answers, as a site
// that hangs does; and the listening socket the tests' own sites start from.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvane::test {

// A socket listening on 127.0.0.1 at a free port, which goes to `port`;
// `port` stays 0 when the socket could not listen.
inline int ListenOnLoopback(int backlog, int& port)
{
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(sock, backlog) == 0 &&
        getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    return sock;
}

class SilentSite {
public:
    SilentSite() : socket_(ListenOnLoopback(4, port_)) {}
    ~SilentSite() { close(socket_); }
    SilentSite(const SilentSite&) = delete;
    SilentSite& operator=(const SilentSite&) = delete;

    int Port() const { return port_; }

private:
    int port_ = 0;  // before socket_, which sets it
    int socket_ = -1;
};

}  // namespace korvane::test
