#pragma once

#include "engine/routines/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Decoded pixels of an image download: 8-bit RGBA, rows top first.
struct WebImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; ///< width × height × 4 bytes
};

/// One GET request for text or an image, sent through the current runtime's web service and
/// awaitable from a routine:
///
///     auto request = WebRequest::Get(address);
///     co_await request->Send();
///     if (request->result() != WebRequest::Result::Success) Log::Error(request->error());
///
/// Only http and https addresses are fetched; the transfer is cut off after `timeout()` seconds or
/// when the body grows past `maxBytes()`. Results arrive in the frame loop, on the main thread.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Kind { Text, Image };
    enum class Result {
        InProgress,          ///< not sent yet, or under way
        Success,             ///< a status below 400 and a usable body
        ConnectionError,     ///< no answer: bad address, refused, timed out, cut off at the size cap
        ProtocolError,       ///< the server answered with a status of 400 or more
        DataProcessingError, ///< the body arrived but could not be used (an image that does not decode)
    };

    static constexpr size_t kDefaultMaxBytes = 8u << 20;
    static constexpr float kDefaultTimeout = 30; ///< seconds

    /// A GET of text; nothing is sent before Send().
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string url);
    /// A GET of an image (PNG, JPEG, BMP, GIF, TGA), decoded when it arrives.
    [[nodiscard]] static std::shared_ptr<WebRequest> GetImage(std::string url);

    /// Suspends a routine until the request is done; resumes on the first frame after it finished
    /// (at once when it already has).
    struct Awaiter {
        std::shared_ptr<WebRequest> request;
        std::function<bool()> done; // the routine's wait condition while it is suspended here
        [[nodiscard]] bool await_ready() const noexcept { return request->isDone(); }
        void await_suspend(Routine::Handle routine);
        void await_resume() const noexcept {}
    };

    /// Starts the transfer through the current runtime's web service (once; later calls only return
    /// the awaiter). An address that is not http or https fails at once, without touching the network.
    Awaiter Send();

    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] Kind kind() const { return kind_; }
    /// Seconds for the whole transfer, connecting included.
    [[nodiscard]] float timeout() const { return timeout_; }
    /// Takes effect when set before Send(); a value <= 0 keeps the default.
    void SetTimeout(float seconds) { timeout_ = seconds > 0 ? seconds : kDefaultTimeout; }
    /// Largest body accepted, in bytes (decompressed).
    [[nodiscard]] size_t maxBytes() const { return maxBytes_; }
    /// Takes effect when set before Send(); 0 keeps the default.
    void SetMaxBytes(size_t bytes) { maxBytes_ = bytes > 0 ? bytes : kDefaultMaxBytes; }

    [[nodiscard]] bool isSent() const { return sent_; }
    [[nodiscard]] bool isDone() const { return result_ != Result::InProgress; }
    [[nodiscard]] Result result() const { return result_; }
    /// The HTTP status of the last answer, 0 when there was none.
    [[nodiscard]] long responseCode() const { return responseCode_; }
    /// What went wrong, empty on success ("HTTP/1.1 404 Not Found", "Connection refused", ...).
    [[nodiscard]] const std::string& error() const { return error_; }
    /// The body as received (also on a protocol error).
    [[nodiscard]] const std::string& text() const { return body_; }
    /// The decoded image of a successful image request, otherwise null.
    [[nodiscard]] const WebImage* image() const { return image_ ? image_.get() : nullptr; }

    // For web services.

    /// The server answered: status `status` with `statusLine` ("HTTP/1.1 200 OK", may be empty) and
    /// `body`. Classifies the result and decodes images. Ignored once the request is done.
    void Finish(long status, std::string statusLine, std::string body);
    /// The transfer failed with `result` (not Success or InProgress) and `error`. Ignored once done.
    void Fail(Result result, std::string error);

private:
    WebRequest(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}

    std::string url_;
    Kind kind_;
    float timeout_ = kDefaultTimeout;
    size_t maxBytes_ = kDefaultMaxBytes;
    bool sent_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    std::unique_ptr<WebImage> image_;
};

/// The name of a result ("ConnectionError").
[[nodiscard]] const char* ToString(WebRequest::Result result);

} // namespace Engine
