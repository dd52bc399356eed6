/*
 * Runs requests through curl's multi interface, without blocking the caller. Start wraps a request
 * in a Transfer and adds its handle to the shared multi handle; each frame then lets curl advance,
 * and its callbacks collect the body and status line in the Transfer. Once curl reports a handle
 * as done, the outcome goes to the request through Finish or Fail and the Transfer is destroyed.
 * Unfinished requests are failed on destruction, so that waiting routines are released.
 */
#include "engine/services/internal/CurlWebRequests.h"

#include "engine/log/Log.h"
#include "engine/services/WebRequest.h"

#include <algorithm>
#include <cmath>
#include <curl/curl.h>
#include <fmt/core.h>
#include <mutex>

namespace Engine {

// Curl keeps raw pointers to this object and its error buffer, so it must stay at one address and
// outlive the handle's use.
struct CurlWebRequests::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::string body;
    std::string statusLine;
    size_t maxBytes = 0;
    bool oversized = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// Receives the body in pieces and enforces the cap on the running total. With a cap of 100 and 90
// bytes stored, a piece of 10 fits and one of 11 aborts.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<CurlWebRequests::Transfer*>(user);
    const size_t length = size * count;
    if (transfer.body.size() + length > transfer.maxBytes) {
        transfer.oversized = true;
        return 0; // curl aborts the transfer with a write error
    }
    transfer.body.append(data, length);
    return length;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<CurlWebRequests::Transfer*>(user);
    std::string_view line(data, size * count);
    // Each answer of a redirect chain starts with its status line; the last one is the final answer.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
        transfer.statusLine = line;
    }
    // Curl takes any other count as an error and aborts, so skipped lines are reported as consumed
    // too.
    return size * count;
}

std::string Bytes(size_t bytes) {
    return std::to_string(bytes) + " bytes";
}

} // namespace

CurlWebRequests::CurlWebRequests(std::string userAgent) : userAgent_(std::move(userAgent)) {
    static std::once_flag initialised;
    // Global setup must happen once per process, however many services are created.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlWebRequests::~CurlWebRequests() {
    for (auto& transfer : transfers_) {
        // Curl's order of teardown: take each easy handle out, free it with its Transfer in
        // clear(), then free the multi handle.
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        transfer->request->Fail(WebRequest::Result::ConnectionError,
                                "request aborted: the web service shut down");
    }
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

void CurlWebRequests::Start(std::shared_ptr<WebRequest> request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->maxBytes = transfer->request->maxBytes();
    transfer->easy = curl_easy_init();
    if (!multi_ || !transfer->easy) {
        transfer->request->Fail(WebRequest::Result::ConnectionError,
                                "the web service could not start a transfer");
        return;
    }
    CURL* easy = transfer->easy;
    // Curl reads a timeout of 0 as no limit, so tiny values are raised to 1 ms: 0.0004 s would
    // round to 0, while 30 s gives 30000.
    const long timeoutMs = std::max(1L, std::lround(transfer->request->timeout() * 1000.0f));
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes as the first address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent_.c_str());
    // Lets curl refuse early when the server announces a larger size; WriteBody covers answers
    // that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Perform gets the Transfer back from the finished handle through this pointer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        transfer->request->Fail(WebRequest::Result::ConnectionError,
                                "the web service could not start a transfer");
        return;
    }
    transfers_.push_back(std::move(transfer));
    Perform(); // connecting starts now rather than on the next frame
}

void CurlWebRequests::FrameUpdate() {
    if (!transfers_.empty()) Perform();
}

void CurlWebRequests::Perform() {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied now, because the message is no longer valid once its handle is removed.
        const CURLcode code = message->data.result;
        WebRequest& request = *transfer->request;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            request.Finish(status, std::move(transfer->statusLine), std::move(transfer->body));
        } else if (transfer->oversized || code == CURLE_FILESIZE_EXCEEDED) {
            request.Fail(WebRequest::Result::ConnectionError,
                         "response larger than the limit of " + Bytes(transfer->maxBytes));
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            request.Fail(WebRequest::Result::ConnectionError,
                         fmt::format("request timed out after {:g} s: {}", request.timeout(), request.url()));
        } else {
            // The buffer holds the more detailed text but may be empty, in which case the generic
            // text for the code is used.
            request.Fail(WebRequest::Result::ConnectionError, transfer->errorText[0]
                                                                  ? std::string(transfer->errorText)
                                                                  : curl_easy_strerror(code));
        }
        // The handle must leave the multi handle first, because erasing the Transfer frees it.
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        std::erase_if(transfers_, [transfer](const auto& t) { return t.get() == transfer; });
    }
}

} // namespace Engine
