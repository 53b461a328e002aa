// The real HTTP client.
#pragma once

#include "engine/platform/Http.h"

#include <memory>

namespace engine {

std::shared_ptr<Http> makeCurlHttp();

} // namespace engine
