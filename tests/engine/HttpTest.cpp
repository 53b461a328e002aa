/*
 * Runs the HTTP client against a server inside the test process. Requests go out through fetch,
 * which turns the callback interface into a plain call by polling until the answer arrives. The
 * cases cover redirects, failures, a request left hanging, and the escaping of query values.
 */
#include "engine/backends/CurlHttp.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> answer;
        // The callback writes to a local by reference, so fetch may not return before it has run.
        client->get(url, [&answer](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "completions come from poll() only";
        while (!answer) {
            client->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *answer;
    }

    LoopbackServer server;
    std::shared_ptr<Http> client = makeCurlHttp();
};

TEST_F(HttpTest, DeliversStatusAndBinaryBodyAcrossARedirect) {
    // The explicit length keeps the zero byte; a bare literal would stop at "a".
    const std::string body("a\0b", 3);
    server.serve("/picture", body);
    server.redirect("/moved", server.url("/picture"));

    const HttpResponse found = fetch(server.url("/moved"));
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(found.body, body);

    const HttpResponse absent = fetch(server.url("/absent"));
    EXPECT_TRUE(absent.succeeded);
    EXPECT_EQ(absent.status, 404);
    EXPECT_FALSE(client->busy());
}

TEST_F(HttpTest, HostileAddressesAndServersFail) {
    server.serve("/fine", "x");
    server.redirect("/to-file", "file:///etc/passwd");
    server.redirect("/loop", "/loop");
    server.serveEndlessBody("/endless");
    // The temporary server is destroyed at the end of this statement, before its address is
    // requested.
    const std::string dead = LoopbackServer().url("/");

    for (const std::string& url : {std::string("file:///etc/passwd"), std::string(), server.url("/to-file"),
                                   server.url("/loop"), server.url("/endless"), server.url("/fine") + '\0', dead}) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, AStalledRequestHoldsUpNeitherOtherRequestsNorTheEnd) {
    server.neverAnswer("/stalled");
    server.serve("/next", "x");
    client->get(server.url("/stalled"), [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_TRUE(fetch(server.url("/next")).ok());
    EXPECT_TRUE(client->busy());
    // Lets go of the client with /stalled still pending; its callback would fail the test if run
    // even now.
    client.reset();
}

TEST(UrlTest, EscapesEverythingThatCouldEndAQueryValue) {
    // The two UTF-8 bytes of é are escaped one by one, and a space becomes %20, not a plus sign.
    EXPECT_EQ(escapeUrlComponent("com.a_b-1&x=/ é#"), "com.a_b-1%26x%3D%2F%20%C3%A9%23");
}

} // namespace
} // namespace engine
