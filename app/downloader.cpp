#include "app/downloader.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace korvane {
namespace {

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

// Runs the transfer into `sink`; true on a complete successful answer.
bool Fetch(const std::string& address, Sink& sink, const std::atomic<bool>* cancelled)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, downloadConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, downloadTotalTimeoutSeconds);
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
    curl_easy_cleanup(curl);
    return result == CURLE_OK && !sink.tooLarge;
}

}  // namespace

bool DownloadToFile(const std::string& address, const std::string& file, const std::atomic<bool>* cancelled)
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
    bool complete = Fetch(address, sink, cancelled);
    complete = (std::fclose(sink.file) == 0) && complete && sink.written > 0;
    if (!complete || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace korvane
