/*
 * Builds service addresses, fetches documents and compares text without regard to ASCII case. An
 * empty host gives an empty address, which isWebAddress refuses, so fetchDocument returns without
 * a request or a callback.
 */
#include "services/ServiceSupport.h"

#include "engine/platform/Http.h"

#include <algorithm>

std::string addressOn(const std::string& host, const std::string& path) {
    if (host.empty())
        return {};
    return host.ends_with('/') ? host + path : host + '/' + path;
}

bool isWebAddress(std::string_view address) {
    // Taken as unsigned, since bytes above 0x7f would be negative in a signed char and count as
    // control characters.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return (startsIgnoringCase(address, "http://") || startsIgnoringCase(address, "https://")) &&
           std::ranges::none_of(address, isControl);
}

void fetchDocument(engine::Object* owner, const std::string& address, std::function<void(const std::string&)> onBody) {
    if (!isWebAddress(address))
        return;
    engine::http().get(address, [alive = engine::Weak(owner), onBody = std::move(onBody)](const auto& response) {
        if (alive && response.ok())
            onBody(response.body);
    });
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool startsIgnoringCase(std::string_view text, std::string_view prefix) {
    return equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}
