#pragma once
// One blocking GET of a full address. Any failure (no answer, an error status, a timeout) is the
// empty answer.
#include <string>

namespace dv {

class HttpGet {
  public:
    virtual ~HttpGet() = default;
    virtual std::string Get(const std::string& url) = 0;
};

} // namespace dv
