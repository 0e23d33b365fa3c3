#pragma once

#include <string>
#include <string_view>

namespace zorvane::server {

// Checks an "Authorization: Basic ..." header against one user name and password.
class BasicAuthCheck {
  public:
    BasicAuthCheck(std::string user, std::string password);

    bool Allows(std::string_view authorizationHeader) const;

  private:
    std::string expected;  // "user:password"
};

}  // namespace zorvane::server
