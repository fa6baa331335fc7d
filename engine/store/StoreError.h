#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>

namespace engine {

// What is wrong with the device's storage when a store cannot be opened or written.
enum class StoreProblem { Full, ReadOnly, Failing };

// A store that could not be opened or written; the previous value stays. The problem tells the
// player what to do about it (free space, make the folder writable, check the storage).
class StoreError : public std::runtime_error {
public:
    StoreError(StoreProblem problem, const std::string& what) : std::runtime_error(what), problem_(problem) {}
    StoreProblem problem() const { return problem_; }

private:
    StoreProblem problem_;
};

// The problem an operating system error stands for.
inline StoreProblem ProblemOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return StoreProblem::Full;
        case EROFS:
        case EACCES:
        case EPERM: return StoreProblem::ReadOnly;
        default: return StoreProblem::Failing;
    }
}

}  // namespace engine
