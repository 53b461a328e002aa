// What the services share: their singleton form, fetching a document, and comparing texts without case.
#pragma once

#include "engine/core/Instance.h"

#include <functional>
#include <string>

template <class Self>
class Service : public engine::Object {
public:
    static Self* getInstance() {
        if (!instance())
            instance() = engine::makeRef<Self>();
        return instance();
    }
    static void closeInstance() { instance() = nullptr; }

private:
    static engine::Ref<Self>& instance() { return engine::instanceOf<Self>(); }
};

// The address of `path` on a host from the settings; empty when the host is.
std::string addressOn(const std::string& host, const std::string& path);
bool isWebAddress(std::string_view address);
// Calls `onBody` only for an answer with status 200 that arrives while `owner` exists.
void fetchDocument(engine::Object* owner, const std::string& address, std::function<void(const std::string&)> onBody);

bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsIgnoringCase(std::string_view text, std::string_view prefix);
