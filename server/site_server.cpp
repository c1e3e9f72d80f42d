#include "server/site_server.h"

#include "server/site_path.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

namespace korvane {
namespace {

constexpr const char* loopback = "127.0.0.1";
// The four panes ask for a page each at a time; the rest is room for clients
// that send their request slowly, so they cannot hold up the panes' pages.
constexpr size_t workerThreads = 64;
constexpr time_t socketTimeoutSeconds = 5;
// The largest file the site holds is a few hundred kilobytes.
constexpr std::uintmax_t maxFileSize = 16 * 1024 * 1024;

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > maxFileSize)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

class HttpSiteServer final : public SiteServer {
public:
    HttpSiteServer(std::filesystem::path folder) : folder_(std::move(folder)) {}

    ~HttpSiteServer() override
    {
        http_.stop();
        if (listener_.joinable())
            listener_.join();
    }

    bool Start()
    {
        Configure();
        port_ = http_.bind_to_any_port(loopback);
        if (port_ <= 0)
            return false;
        listener_ = std::thread([this] {
            http_.listen_after_bind();
            listenerDone_ = true;
        });
        // stop() only reaches a server whose loop has begun, so the loop must
        // be running before anyone can ask for it to end.
        while (!http_.is_running()) {
            if (listenerDone_)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::string RootUrl() const override { return "http://" + HostName() + "/"; }

private:
    std::string HostName() const { return std::string(loopback) + ":" + std::to_string(port_); }

    void Configure()
    {
        http_.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
        http_.set_read_timeout(socketTimeoutSeconds);
        http_.set_write_timeout(socketTimeoutSeconds);
        // One request per connection: an idle kept-alive browser connection
        // would otherwise hold one of the few worker threads.
        http_.set_keep_alive_max_count(1);
        http_.set_payload_max_length(0);
        http_.set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
        http_.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response& response) { return Screen(request, response); });
        http_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            ServeFile(request, response);
        });
    }

    // Only GET and HEAD, and only addressed to this server by its own name
    // (a page of another host reached through DNS rebinding names that host).
    httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) const
    {
        if (request.method != "GET" && request.method != "HEAD") {
            response.status = 405;
            response.set_header("Allow", "GET, HEAD");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.has_header("Host")) {
            const std::string host = request.get_header_value("Host");
            if (host != HostName() && host != "localhost:" + std::to_string(port_)) {
                response.status = 400;
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        return httplib::Server::HandlerResponse::Unhandled;
    }

    void ServeFile(const httplib::Request& request, httplib::Response& response) const
    {
        const auto file = ResolveSiteFile(folder_, request.path);
        const auto type = file ? SiteContentType(*file) : std::nullopt;
        const auto bytes = type ? ReadWholeFile(*file) : std::nullopt;
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(*bytes, type->c_str());
    }

    const std::filesystem::path folder_;
    httplib::Server http_;
    int port_ = 0;
    std::atomic<bool> listenerDone_ = false;
    std::thread listener_;
};

}  // namespace

std::unique_ptr<SiteServer> SiteServer::Start(const std::string& folder)
{
    std::error_code error;
    auto canonical = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(canonical, error))
        return nullptr;
    auto server = std::make_unique<HttpSiteServer>(std::move(canonical));
    if (!server->Start())
        return nullptr;
    return server;
}

}  // namespace korvane
