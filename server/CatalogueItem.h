#pragma once

#include <cstdint>
#include <string>

namespace server {

// A shop offer, an achievement reward or a gift: texts as the client reads them.
struct CatalogueItem {
    std::string item;      // part name
    std::string kind;      // kind word (PlaneKind ...)
    std::string category;  // category of the kind (PlaneCategory ...)
    std::int64_t price = 0;
    std::string priceType;  // GoldPrice ...
};

}  // namespace server
