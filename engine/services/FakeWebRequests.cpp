/*
 * Queues requests in Start and settles them on the next FrameUpdate, looking each address up in
 * answers_ only then, so an answer registered after Start still counts. Requests still queued at
 * destruction fail instead of being dropped.
 */
#include "engine/services/FakeWebRequests.h"

#include "engine/services/WebRequest.h"

namespace Engine {

FakeWebRequests::~FakeWebRequests() {
    for (auto& request : pending_)
        request->Fail(WebRequest::Result::ConnectionError, "request aborted: the web service shut down");
}

void FakeWebRequests::Respond(const std::string& url, long status, std::string body) {
    answers_[url] = Answer{status, std::move(body), {}};
}

void FakeWebRequests::Fail(const std::string& url, std::string error) {
    // A non-empty error is what marks an answer as a failure in FrameUpdate, so an empty one is
    // replaced here.
    answers_[url] = Answer{0, {}, error.empty() ? "connection failed" : std::move(error)};
}

void FakeWebRequests::Start(std::shared_ptr<WebRequest> request) {
    requested_.push_back(request->url());
    pending_.push_back(std::move(request));
}

void FakeWebRequests::FrameUpdate() {
    std::vector<std::shared_ptr<WebRequest>> due;
    // A Start made while these are answered goes into the emptied pending_: it waits for the next
    // frame and cannot disturb the loop.
    due.swap(pending_);
    for (auto& request : due) {
        const auto found = answers_.find(request->url());
        if (found == answers_.end()) {
            request->Fail(WebRequest::Result::ConnectionError, "no fake answer for " + request->url());
        } else if (!found->second.error.empty()) {
            request->Fail(WebRequest::Result::ConnectionError, found->second.error);
        } else if (found->second.body.size() > request->maxBytes()) {
            // A body of exactly maxBytes() still passes.
            request->Fail(WebRequest::Result::ConnectionError, "response larger than the limit of " +
                                                                   std::to_string(request->maxBytes()) +
                                                                   " bytes");
        } else {
            request->Finish(found->second.status, {}, found->second.body);
        }
    }
}

} // namespace Engine
