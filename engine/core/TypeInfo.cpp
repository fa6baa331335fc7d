/*
 * Turns a type's mangled name into a readable one without its namespaces, or keeps the mangled
 * name if demangling fails.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && d ? d.get() : t.name();
    // Searching back from the first '<' leaves template arguments alone: "a::Box<b::C>" gives
    // "Box<b::C>".
    size_t colon = full.rfind("::", full.find('<'));
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
