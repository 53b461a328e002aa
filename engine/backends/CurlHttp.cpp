/*
 * Fetches URLs through libcurl's multi interface without blocking the caller. A request becomes a
 * Transfer in a list, and nothing moves until poll() is called, again and again: it drives the
 * transfers, marks those that have ended, takes them off the list and then calls their
 * completions. A request that cannot start is marked as ended at once and leaves the same way, so
 * its completion also runs from poll(), not from inside get().
 */
#include "engine/backends/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

namespace engine {
namespace {

// These stay long because curl's setopt calls are variadic: an int would be passed with the wrong
// type.
constexpr long kConnectTimeoutSeconds = 20;
constexpr long kTransferTimeoutSeconds = 120;
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnections = 8;
constexpr const char* kProtocols = "http,https";

// curl keeps the address of response.body while the transfer runs, so a Transfer must stay where
// it was made. A std::list guarantees that, even when poll() splices the node into another list.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, &curl_easy_cleanup};
    Http::Completion completion;
    HttpResponse response;
    bool finished = false;
};

std::size_t appendBody(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A body of exactly kMaxBodyBytes still passes. One byte more makes curl end the transfer with
    // an error, and finish() then drops what had arrived.
    if (body.size() + size > Http::kMaxBodyBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

bool configure(Transfer& transfer, const std::string& url) {
    CURL* handle = transfer.handle.get();
    const auto set = [handle](CURLoption option, auto value) {
        return curl_easy_setopt(handle, option, value) == CURLE_OK;
    };
    // The chain stops at the first failure, so a null handle reaches no curl call. A URL with a
    // NUL inside is refused because c_str() would silently cut it there.
    return handle && url.find('\0') == std::string::npos && set(CURLOPT_URL, url.c_str()) &&
           set(CURLOPT_PROTOCOLS_STR, kProtocols) && set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
           set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds) && set(CURLOPT_TIMEOUT, kTransferTimeoutSeconds) &&
           set(CURLOPT_NOSIGNAL, 1L) &&
           // Otherwise giving up on a slow name lookup waits for it, and the frame with it.
           set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &appendBody) &&
           set(CURLOPT_WRITEDATA, &transfer.response.body);
}

class CurlHttp final : public Http {
public:
    CurlHttp() = default;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    ~CurlHttp() override {
        if (!multi_)
            return;
        // Finished transfers have left the multi handle already, or never joined it. The others
        // must leave before clear() frees their easy handles, and the library itself goes last.
        for (const Transfer& transfer : transfers_)
            if (!transfer.finished)
                curl_multi_remove_handle(multi_, transfer.handle.get());
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void get(const std::string& url, Completion completion) override {
        Transfer& transfer = transfers_.emplace_back();
        transfer.completion = std::move(completion);
        if (start())
            transfer.handle.reset(curl_easy_init());
        transfer.finished =
            !configure(transfer, url) || curl_multi_add_handle(multi_, transfer.handle.get()) != CURLM_OK;
    }

    void poll() override {
        if (transfers_.empty())
            return;
        if (multi_)
            advance();
        // Taken out first, since a completion may start requests of its own.
        std::list<Transfer> finished;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            const auto transfer = next++;
            if (transfer->finished)
                finished.splice(finished.end(), transfers_, transfer);
        }
        for (const Transfer& transfer : finished)
            transfer.completion(transfer.response);
    }

    bool busy() const override { return !transfers_.empty(); }

private:
    // Most runs never fetch anything, so the library starts with the first request.
    bool start() {
        if (!multi_ && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
            multi_ = curl_multi_init();
            curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
        }
        return multi_ != nullptr;
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi_, &count);
        // The message may not be read after its handle is removed, so finish() gets copies of the
        // two values.
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
            if (message->msg == CURLMSG_DONE)
                finish(message->easy_handle, message->data.result);
    }

    void finish(CURL* handle, CURLcode result) {
        // The search always succeeds: a handle stays in the multi handle only while its Transfer
        // is unfinished, and poll() takes out finished ones alone.
        Transfer& transfer =
            *std::ranges::find_if(transfers_, [handle](const Transfer& each) { return each.handle.get() == handle; });
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_, handle);
        transfer.finished = true;
        transfer.response.status = static_cast<int>(status);
        // Success means that the exchange completed, whatever the server said: a 404 page arrives
        // as succeeded with status 404.
        transfer.response.succeeded = result == CURLE_OK;
        if (!transfer.response.succeeded)
            transfer.response.body.clear();
    }

    CURLM* multi_ = nullptr;
    std::list<Transfer> transfers_;
};

} // namespace

std::shared_ptr<Http> makeCurlHttp() {
    return std::make_shared<CurlHttp>();
}

} // namespace engine
