// A bare HTTP/1.1 exchange over a socket, so the tests can send request
// lines exactly as written: no client library normalises or encodes them.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace korvane::test {

struct RawResponse {
    int status = 0;
    std::string head;  // status line and headers
    std::string body;
};

// A connection to 127.0.0.1:port, or -1; the sending is the caller's.
inline int ConnectToLoopback(int port)
{
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (sock >= 0 && connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(sock);
        return -1;
    }
    return sock;
}

// Sends `request` verbatim to 127.0.0.1:port and reads until the server
// closes the connection; nothing when no answer could be read.
inline std::optional<RawResponse> RawExchange(int port, const std::string& request)
{
    const int sock = ConnectToLoopback(port);
    if (sock < 0)
        return std::nullopt;
    timeval timeout{10, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string answer;
    if (send(sock, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        ssize_t got;
        while ((got = recv(sock, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, static_cast<size_t>(got));
    }
    close(sock);
    const size_t headEnd = answer.find("\r\n\r\n");
    if (answer.compare(0, 9, "HTTP/1.1 ") != 0 || headEnd == std::string::npos)
        return std::nullopt;
    RawResponse response;
    response.status = std::stoi(answer.substr(9, 3));
    response.head = answer.substr(0, headEnd + 2);
    response.body = answer.substr(headEnd + 4);
    return response;
}

// The value of header `name` (written as the server writes it), or "".
inline std::string HeaderValue(const RawResponse& response, const std::string& name)
{
    const std::string key = "\r\n" + name + ": ";
    const size_t at = response.head.find(key);
    if (at == std::string::npos)
        return "";
    const size_t start = at + key.size();
    return response.head.substr(start, response.head.find("\r\n", start) - start);
}

}  // namespace korvane::test
