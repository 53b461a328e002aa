// Asynchronous HTTP GET, with completions delivered by the frame loop.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpResponse {
    bool succeeded = false; // the whole answer arrived, whatever its status
    int status = 0;
    std::string body;

    bool ok() const { return succeeded && status == 200; }
};

// Only http and https are fetched, redirects included, and certificates are verified. A body above
// kMaxBodyBytes, or a server that stalls, fails the request.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    static constexpr std::size_t kMaxBodyBytes = std::size_t{8} << 20;

    virtual ~Http() = default;

    // The completion runs exactly once, from a later poll(), and may start further requests.
    virtual void get(const std::string& url, Completion completion) = 0;
    // Never blocks.
    virtual void poll() = 0;
    virtual bool busy() const = 0;
};

// Answers at the next poll from a table; every other address fails.
class ScriptedHttp final : public Http {
public:
    void answer(const std::string& url, std::string body, int status = 200);

    void get(const std::string& url, Completion completion) override;
    void poll() override;
    bool busy() const override { return !pending_.empty(); }

    std::vector<std::string> requested;

private:
    std::map<std::string, HttpResponse> answers_;
    std::vector<std::pair<std::string, Completion>> pending_;
};

// Percent-encodes the text for use as a query value.
std::string escapeUrlComponent(std::string_view text);

Http& http();

} // namespace engine
