/*
 * Holds the state of a GET request from creation to its one final result. Send hands the request
 * to the web service, which reports back through Finish or Fail; whichever sets a result first
 * wins, and later calls change nothing. A waiting routine polls that same result, so no callback
 * links the service to the routine.
 */
#include "engine/services/WebRequest.h"

#include "engine/services/ServiceRegistry.h"
#include "engine/services/WebRequests.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <climits>
#include <stb/stb_image.h>
#include <string_view>

namespace Engine {
namespace {

constexpr int kMaxImageSide = 8192; // pixels; a larger image is refused before its pixels are allocated

bool IsWebAddress(std::string_view url) {
    for (std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (url.size() <= scheme.size()) continue;
        if (std::equal(scheme.begin(), scheme.end(), url.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return true;
    }
    return false;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, which rules out make_shared. Shared ownership is required,
    // because Send calls shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Kind::Text));
}

std::shared_ptr<WebRequest> WebRequest::GetImage(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Kind::Image));
}

void WebRequest::Awaiter::await_suspend(Routine::Handle routine) {
    // A plain pointer is enough: the awaiter owns the request through its own shared_ptr.
    done = [r = request.get()] { return r->isDone(); };
    routine.promise().BeginWaitUntil(done);
}

WebRequest::Awaiter WebRequest::Send() {
    if (!sent_) {
        sent_ = true;
        if (!IsWebAddress(url_))
            Fail(Result::ConnectionError, "unsupported address: \"" + url_ + "\"");
        else
            Services::WebRequests().Start(shared_from_this());
    }
    return Awaiter{shared_from_this(), {}};
}

void WebRequest::Finish(long status, std::string statusLine, std::string body) {
    if (isDone()) return;
    responseCode_ = status;
    body_ = std::move(body);
    // The body was stored above, so text() can show the server's error page. An image request
    // stops here without decoding. An empty status line with 404 gives "HTTP 404".
    if (status >= 400) {
        error_ = statusLine.empty() ? "HTTP " + std::to_string(status) : std::move(statusLine);
        result_ = Result::ProtocolError;
        return;
    }
    if (kind_ == Kind::Image) {
        // stb takes the length as an int, so the size is checked before the cast.
        if (body_.size() > static_cast<size_t>(INT_MAX)) {
            Fail(Result::DataProcessingError, "image too large to decode");
            return;
        }
        const auto* bytes = reinterpret_cast<const stbi_uc*>(body_.data());
        const int length = static_cast<int>(body_.size());
        int width = 0, height = 0, channels = 0;
        // Reads only the dimensions, so an oversized image is refused before decoding. At the
        // limit of 8192 × 8192 the pixels take 256 MiB.
        if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
            Fail(Result::DataProcessingError,
                 std::string("image could not be decoded: ") + stbi_failure_reason());
            return;
        }
        if (width > kMaxImageSide || height > kMaxImageSide) {
            Fail(Result::DataProcessingError, "image of " + std::to_string(width) + "×" +
                                                  std::to_string(height) + " pixels is larger than " +
                                                  std::to_string(kMaxImageSide) + " on a side");
            return;
        }
        // The 4 forces RGBA output; channels receives the count in the file instead.
        stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
        if (!pixels) {
            Fail(Result::DataProcessingError,
                 std::string("image could not be decoded: ") + stbi_failure_reason());
            return;
        }
        auto image = std::make_unique<WebImage>();
        image->width = width;
        image->height = height;
        image->rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        stbi_image_free(pixels);
        image_ = std::move(image);
    }
    result_ = Result::Success;
}

void WebRequest::Fail(Result result, std::string error) {
    assert(result != Result::Success && result != Result::InProgress && "Fail needs an error result");
    if (isDone()) return;
    result_ = result;
    error_ = std::move(error);
}

const char* ToString(WebRequest::Result result) {
    switch (result) {
    case WebRequest::Result::InProgress:
        return "InProgress";
    case WebRequest::Result::Success:
        return "Success";
    case WebRequest::Result::ConnectionError:
        return "ConnectionError";
    case WebRequest::Result::ProtocolError:
        return "ProtocolError";
    case WebRequest::Result::DataProcessingError:
        return "DataProcessingError";
    }
    return "Unknown";
}

} // namespace Engine
