#pragma once

#include "engine/services/WebRequests.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A web service for tests: answers from a table of addresses, on the frame after a request starts
/// (as a real transfer would, never inside Send). An address without an answer fails with a
/// connection error.
class FakeWebRequests final : public WebRequests {
public:
    ~FakeWebRequests() override;

    /// Answers `url` with `status` and `body` (image requests decode the body).
    void Respond(const std::string& url, long status, std::string body);
    /// Fails `url` with a connection error saying `error`.
    void Fail(const std::string& url, std::string error);

    void Start(std::shared_ptr<WebRequest> request) override;
    void FrameUpdate() override;

    /// Every address requested, in order.
    [[nodiscard]] const std::vector<std::string>& requestedUrls() const { return requested_; }

private:
    struct Answer {
        long status = 0;
        std::string body;
        std::string error; // a connection error when not empty
    };
    std::map<std::string, Answer> answers_;
    std::vector<std::shared_ptr<WebRequest>> pending_;
    std::vector<std::string> requested_;
};

} // namespace Engine
