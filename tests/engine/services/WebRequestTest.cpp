/*
 * Tests web requests against a real server on the loopback address and, in the last test, against
 * a fake that answers from a table. Requests complete while frames are stepped, so the tests send
 * one and then step until it is done. Server and transfer run in real time, which is why the
 * waiting loop sleeps between frames and is limited by the wall clock. The cases cover success,
 * each kind of failure, image decoding, a service replaced midway and repeated sending.
 */
#include "engine/services/WebRequest.h"

#include "LocalHttpServer.h"
#include "RuntimeFixture.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/services/FakeWebRequests.h"
#include "engine/services/ServiceRegistry.h"
#include "engine/services/internal/CurlWebRequests.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace Engine;
using namespace Engine::Testing;

namespace {

class Downloader : public Component {
public:
    std::string text;
    WebRequest::Result result = WebRequest::Result::InProgress;
    // Stays -1 until the routine has resumed. It is written last, so a value of 0 or more means
    // that result and text are set too.
    int64_t resumedFrame = -1;

    // The address is taken by value so that the coroutine owns it; a reference could dangle once
    // the routine is suspended.
    Routine Download(std::string url) {
        auto request = WebRequest::Get(std::move(url));
        co_await request->Send();
        result = request->result();
        text = request->text();
        resumedFrame = Time::frameCount();
    }
};

class WebRequestFixture : public RuntimeFixture {
public:
    // Each test has its own server, so served() counts only that test's requests.
    LocalHttpServer server;

    // Runs frames (with a little real time between them: the server and curl run in real time) until
    // `done` holds or ten seconds of wall time have passed.
    template <class Predicate>
    bool StepUntil(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is checked before the deadline and before stepping, so a condition that
        // already holds costs no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request) {
        request->Send();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and is
        // allowed only in void functions.
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); })) << request->url();
        return request;
    }
};

TEST_F(WebRequestFixture, RoutineAwaitsTextOnTheMainThread) {
    Entity* entity = Entity::Create("Downloader");
    auto* downloader = entity->AddComponent<Downloader>();
    downloader->StartRoutine(downloader->Download(server.Url("/hello")));
    EXPECT_EQ(downloader->result, WebRequest::Result::InProgress);

    ASSERT_TRUE(StepUntil([&] { return downloader->resumedFrame >= 0; }));
    EXPECT_EQ(downloader->result, WebRequest::Result::Success);
    EXPECT_EQ(downloader->text, "Hello, world");
}

TEST_F(WebRequestFixture, ClassifiesEveryOutcome) {
    struct Case {
        std::string url;
        float timeout;
        size_t maxBytes;
        WebRequest::Result result;
        // Stays 0 for connection errors, even where the server had answered 200 before the size
        // limit ended the transfer.
        long status;
        // Only a part is compared, so "onnect" matches a message with either "Connect" or
        // "connect".
        std::string errorPart; // empty: no error
        size_t bodySize;
    };
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/hello";
    // "Hello, world" and "no such page" are both 12 bytes long, and the redirect also ends with
    // the 12 bytes of /hello. With a limit of 64 * 1024 = 65536 bytes, /large and /stream fail
    // alike, one with an announced length and one without. A limit of 0 means none, so the last
    // row receives all 1048576 bytes.
    const Case cases[] = {
        {server.Url("/hello"), 0, 0, WebRequest::Result::Success, 200, "", 12},
        {server.Url("/redirect"), 0, 0, WebRequest::Result::Success, 200, "", 12},
        {server.Url("/missing"), 0, 0, WebRequest::Result::ProtocolError, 404, "HTTP/1.1 404 Not Found", 12},
        {refused, 0, 0, WebRequest::Result::ConnectionError, 0, "onnect", 0},
        {server.Url("/slow"), 0.3f, 0, WebRequest::Result::ConnectionError, 0, "timed out after 0.3 s", 0},
        {server.Url("/large"), 0, 64 * 1024, WebRequest::Result::ConnectionError, 0,
         "larger than the limit of 65536", 0},
        {server.Url("/stream"), 0, 64 * 1024, WebRequest::Result::ConnectionError, 0,
         "larger than the limit of 65536", 0},
        {server.Url("/large"), 0, 0, WebRequest::Result::Success, 200, "", 1 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        request->SetTimeout(c.timeout);
        request->SetMaxBytes(c.maxBytes);
        Fetch(request);
        // Compared as text so that a failure prints the names of the results.
        EXPECT_EQ(ToString(request->result()), std::string(ToString(c.result)));
        EXPECT_EQ(request->responseCode(), c.status);
        if (c.errorPart.empty()) {
            EXPECT_EQ(request->error(), "");
        } else {
            EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
        }
        // After a connection error the body is left unchecked, so bodySize has no effect in those
        // rows.
        if (c.result != WebRequest::Result::ConnectionError) {
            EXPECT_EQ(request->text().size(), c.bodySize);
        }
    }
}

TEST_F(WebRequestFixture, OnlyWebAddressesAreFetched) {
    // Besides other schemes, the list has an address without a scheme, one without a host and an
    // empty one; no scheme is filled in for them.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/passwd", "gopher://127.0.0.1/",
                            "127.0.0.1/hello", "http://", ""}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        request->Send();
        ASSERT_TRUE(request->isDone()); // at once, before any frame
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_NE(request->error().find("unsupported address"), std::string::npos);
    }
    EXPECT_EQ(server.served(), 0);
}

TEST_F(WebRequestFixture, ImagesAreDecodedToRgba) {
    auto image = Fetch(WebRequest::GetImage(server.Url("/image.png")));
    ASSERT_EQ(image->result(), WebRequest::Result::Success) << image->error();
    ASSERT_NE(image->image(), nullptr);
    EXPECT_EQ(image->image()->width, 2);
    EXPECT_EQ(image->image()->height, 1);
    // Two pixels of four bytes each. The second keeps blue at 255 beside an alpha of 128, so the
    // colours are not multiplied by alpha.
    EXPECT_EQ(image->image()->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    // The server answers 200 here, so the failure comes from decoding alone.
    auto broken = Fetch(WebRequest::GetImage(server.Url("/broken.png")));
    EXPECT_EQ(broken->result(), WebRequest::Result::DataProcessingError);
    EXPECT_EQ(broken->image(), nullptr);
    EXPECT_NE(broken->error().find("could not be decoded"), std::string::npos);

    // The HTTP status takes precedence: the 404 page is reported as a protocol error, not as an
    // undecodable image.
    auto missing = Fetch(WebRequest::GetImage(server.Url("/missing")));
    EXPECT_EQ(missing->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing->image(), nullptr);
}

TEST_F(WebRequestFixture, RequestsUnderWayFailWhenTheServiceGoesAway) {
    auto request = WebRequest::Get(server.Url("/slow"));
    request->Send();
    Step();
    // Replacing the service must finish its open requests within this call, as no frame is stepped
    // before the check. A routine awaiting such a request would otherwise never resume.
    runtime().System<ServiceRegistry>().SetWebRequests(std::make_unique<FakeWebRequests>());
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_NE(request->error().find("aborted"), std::string::npos);
}

TEST_F(WebRequestFixture, SendingTwiceStartsOneTransfer) {
    auto request = WebRequest::Get(server.Url("/hello"));
    request->Send();
    request->Send();
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    // The extra frames give a second transfer, had one been started, some time to show up in the
    // count.
    Step(3);
    EXPECT_EQ(server.served(), 1);
}

using FakeWebRequestsFixture = RuntimeFixture;

TEST_F(FakeWebRequestsFixture, AnswersOnTheNextFrameFromItsTable) {
    auto fake = std::make_unique<FakeWebRequests>();
    FakeWebRequests& web = *fake;
    runtime().System<ServiceRegistry>().SetWebRequests(std::move(fake));
    web.Respond("https://example.test/sheet", 200, "a,b\n1,2\n");
    web.Respond("https://example.test/gone", 404, "");
    web.Fail("https://example.test/down", "Could not resolve host");

    auto sheet = WebRequest::Get("https://example.test/sheet");
    auto gone = WebRequest::Get("https://example.test/gone");
    auto down = WebRequest::Get("https://example.test/down");
    auto unknown = WebRequest::Get("https://example.test/unknown");
    for (auto* r : {&sheet, &gone, &down, &unknown})
        (*r)->Send();
    // The fake does not complete requests inside Send either, so code tested with it has to wait
    // for a frame as with the real service.
    EXPECT_FALSE(sheet->isDone());

    Step();
    EXPECT_EQ(sheet->result(), WebRequest::Result::Success);
    EXPECT_EQ(sheet->text(), "a,b\n1,2\n");
    EXPECT_EQ(gone->result(), WebRequest::Result::ProtocolError);
    // The fake builds its error from the status number alone, whereas the real transfer reports
    // the server's whole status line.
    EXPECT_EQ(gone->error(), "HTTP 404");
    EXPECT_EQ(down->error(), "Could not resolve host");
    // An address missing from the table fails as a connection error, and its request is still
    // recorded among the four.
    EXPECT_EQ(unknown->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(web.requestedUrls().size(), 4u);
}

} // namespace
