#include "app/downloader.h"

#include "core/ascii_case.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace korvane {
namespace {

constexpr int maxRedirects = 5;

struct Sink {
    FILE* file = nullptr;
    long long written = 0;
    bool tooLarge = false;
};

size_t WriteToSink(char* data, size_t size, size_t count, void* context)
{
    auto* sink = static_cast<Sink*>(context);
    const size_t bytes = size * count;
    if (sink->written + static_cast<long long>(bytes) > maxDownloadBytes) {
        sink->tooLarge = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, sink->file) != bytes)
        return 0;
    sink->written += static_cast<long long>(bytes);
    return bytes;
}

// Curl calls this about once a second and on every chunk; non-zero aborts.
int AbortWhenCancelled(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancelled = static_cast<const std::atomic<bool>*>(context);
    return cancelled->load() ? 1 : 0;
}

void InitialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Scheme, host and port of an address, the port filled in from the scheme
// when it is not written; nothing for an address curl cannot read.
std::optional<std::string> OriginOf(const std::string& address)
{
    CURLU* url = curl_url();
    if (!url)
        return std::nullopt;
    std::optional<std::string> origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = std::string(scheme) + "://" + AsciiLowerCase(host) + ":" + port;
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(url);
    return origin;
}

// Empties the sink for the answer after a redirect.
bool Rewind(Sink& sink)
{
    sink.written = 0;
    return std::fflush(sink.file) == 0 && ftruncate(fileno(sink.file), 0) == 0 &&
           std::fseek(sink.file, 0, SEEK_SET) == 0;
}

// One request into `sink`. True on a complete successful answer; a redirect
// is left in `redirect` for the caller to judge.
bool FetchOnce(const std::string& address, Sink& sink, const std::atomic<bool>* cancelled, std::string& redirect,
               const DownloadTimes& times)
{
    if (times.total <= std::chrono::milliseconds(0))
        return false;
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(times.connect, times.total).count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(times.total.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxDownloadBytes));
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToSink);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (cancelled) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelled);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancelled);
    }
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
    redirect = result == CURLE_OK && status >= 300 && status < 400 && location ? location : "";
    curl_easy_cleanup(curl);
    return result == CURLE_OK && !sink.tooLarge;
}

// Follows redirects only within the origin of the first address: a site
// must not send korvane to another host or port, loopback services included.
bool Fetch(const std::string& address, Sink& sink, const std::atomic<bool>* cancelled, const DownloadTimes& times)
{
    const std::optional<std::string> origin = OriginOf(address);
    const auto deadline = std::chrono::steady_clock::now() + times.total;
    std::string current = address;
    for (int hop = 0; hop <= maxRedirects; ++hop) {
        // Each request has what is left of the whole download's time.
        DownloadTimes left = times;
        left.total = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        std::string redirect;
        if (!FetchOnce(current, sink, cancelled, redirect, left))
            return false;
        if (redirect.empty())
            return true;
        if (!origin || OriginOf(redirect) != origin || !Rewind(sink))
            return false;
        current = redirect;
    }
    return false;
}

}  // namespace

bool DownloadToFile(const std::string& address, const std::string& file, const std::atomic<bool>* cancelled,
                    DownloadTimes times)
{
    InitialiseCurlOnce();
    // The body goes to a file beside the target so the rename cannot cross
    // file systems and a failure leaves the previous file as it was.
    std::string temporary = file + ".partXXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    Sink sink;
    sink.file = fdopen(descriptor, "wb");
    if (!sink.file) {
        close(descriptor);
        std::remove(temporary.c_str());
        return false;
    }
    bool complete = Fetch(address, sink, cancelled, times);
    complete = (std::fclose(sink.file) == 0) && complete && sink.written > 0;
    if (!complete || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace korvane
