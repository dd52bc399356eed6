#pragma once

#include "engine/services/WebRequests.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The web service of a desktop run: libcurl's multi interface, advanced once per frame from the
/// main thread (no thread of ours; curl may resolve names on its own helper thread). http and https
/// only, redirects followed (at most 5, to http or https), compressed bodies accepted, the size cap
/// applied to the decompressed body.
class CurlWebRequests final : public WebRequests {
public:
    /// `userAgent` is sent with every request ("AnimalWorld/1.0").
    explicit CurlWebRequests(std::string userAgent);
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    void Start(std::shared_ptr<WebRequest> request) override;
    void FrameUpdate() override;

    /// Transfers under way.
    [[nodiscard]] size_t activeCount() const { return transfers_.size(); }

    struct Transfer; // one easy handle and what it received; defined with the curl code

private:
    void Perform();

    std::string userAgent_;
    void* multi_ = nullptr; // CURLM*, kept out of this header
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace Engine
