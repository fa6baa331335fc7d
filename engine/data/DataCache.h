#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/DataFile.h"

namespace engine {

class Assets;

// Records read once from the members of JSON data files of one assets folder. A record type may
// have `void Check(engine::LoadContext&) const`, which runs with the member's path.
class DataCache {
public:
    explicit DataCache(Assets& assets) : assets_(assets) {}
    DataCache(const DataCache&) = delete;
    DataCache& operator=(const DataCache&) = delete;

    // The record at `member` of `file`, read on first use; throws DataError for a bad file.
    template <class R>
    const R& Get(std::string_view file, std::string_view member) {
        std::string key = std::string(file) + '#' + std::string(member) + '#' + typeid(R).name();
        if (auto it = records_.find(key); it != records_.end()) return *static_cast<const R*>(it->second.get());
        DataFile data(assets_, file);
        LoadContext::Scope s(data, std::string(member));
        auto node = data.json().find(member);
        if (node == data.json().end()) data.Fail("missing");
        auto record = std::make_shared<R>();
        data.Read(*node, *record);
        if constexpr (requires(const R& r, LoadContext& c) { r.Check(c); }) record->Check(data);
        const R& out = *record;
        records_.emplace(std::move(key), std::move(record));
        return out;
    }

private:
    Assets& assets_;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> records_;
};

}  // namespace engine
