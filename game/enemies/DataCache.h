#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/time/Engine.h"
#include "game/enemies/DataFile.h"

namespace game {

// Records read once per engine from the members of JSON data files in assets/. A record type may
// have `void Check(engine::LoadContext&) const`, which runs with the member's path.
class DataCache : public engine::Service {
public:
    // The record at `member` of `file`, read on first use; throws DataError for a bad file.
    template <class R>
    static const R& Get(std::string_view file, std::string_view member) {
        DataCache& cache = Current();
        std::string key = std::string(file) + '#' + std::string(member) + '#' + typeid(R).name();
        if (auto it = cache.records_.find(key); it != cache.records_.end())
            return *static_cast<const R*>(it->second.get());
        DataFile data(file);
        engine::LoadContext::Scope s(data, std::string(member));
        auto node = data.json().find(member);
        if (node == data.json().end()) data.Fail("missing");
        auto record = std::make_shared<R>();
        data.Read(*node, *record);
        if constexpr (requires(const R& r, engine::LoadContext& c) { r.Check(c); }) record->Check(data);
        const R& out = *record;
        cache.records_.emplace(std::move(key), std::move(record));
        return out;
    }

private:
    static DataCache& Current();
    std::map<std::string, std::shared_ptr<const void>, std::less<>> records_;
};

}  // namespace game
