/*
 * Plays an HTTP client from a table: get() records and queues a request, and poll() completes it
 * with the answer on file at that moment.
 */
#include "engine/platform/Http.h"

#include <fmt/core.h>

#include <utility>

namespace engine {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

void ScriptedHttp::answer(const std::string& url, std::string body, int status) {
    answers_[url] = {.succeeded = true, .status = status, .body = std::move(body)};
}

void ScriptedHttp::get(const std::string& url, Completion completion) {
    requested.push_back(url);
    pending_.emplace_back(url, std::move(completion));
}

void ScriptedHttp::poll() {
    // The queue is emptied before the first completion runs. A get() made inside a completion
    // therefore joins a new queue, not the one being looped over, and waits for the next poll.
    for (const auto& [url, completion] : std::exchange(pending_, {})) {
        const auto answer = answers_.find(url);
        completion(answer == answers_.end() ? HttpResponse() : answer->second);
    }
}

std::string escapeUrlComponent(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9".
        if (isUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace engine
