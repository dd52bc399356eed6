#pragma once

#include <memory>

namespace Engine {

class WebRequest;

/// The transport behind WebRequest: runs transfers and finishes their requests, on the main thread.
class WebRequests {
public:
    virtual ~WebRequests() = default;
    /// Takes a sent request with an http or https address; finishes it later through
    /// WebRequest::Finish or Fail. Requests still under way when the service goes away fail.
    virtual void Start(std::shared_ptr<WebRequest> request) = 0;
    /// Advances transfers; called once per frame.
    virtual void FrameUpdate() = 0;
};

} // namespace Engine
