#pragma once

#include <stdexcept>

namespace game::backend {

// A request that cannot be built or a reply that cannot be read. Never carries a value.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game::backend
