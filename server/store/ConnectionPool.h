#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "server/store/Connection.h"

namespace server::store {

// Open connections waiting for a transaction: one is lent to each transaction running, and a new
// one opened when all are out, so the pool grows to the number of requests running at once.
class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;
    explicit ConnectionPool(Opener open) : open_(std::move(open)) {}

    // A connection for one transaction; it goes back to the pool with the lease unless it was lost.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> c) : pool_(&pool), c_(std::move(c)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (c_ && c_->Usable()) pool_->Return(std::move(c_));
        }
        Connection& operator*() const { return *c_; }
        Connection* operator->() const { return c_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<Connection> c_;
    };

    Lease Take() {
        {
            const std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto c = std::move(idle_.back());
                idle_.pop_back();
                return Lease(*this, std::move(c));
            }
        }
        return Lease(*this, open_());
    }

private:
    void Return(std::unique_ptr<Connection> c) {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(c));
    }

    Opener open_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace server::store
