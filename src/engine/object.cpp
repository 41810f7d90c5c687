/*
 * Gives each object its identity, its life token and a readable type name.
 */
#include "engine/object.hpp"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

std::uint64_t NewUniqueId() {
    // Relaxed order is enough: ids need only be distinct, and they order no other memory.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Object::Object() : mLife(std::make_shared<char>('\0')), mInstanceId(NewUniqueId()) {}

Object::~Object() = default;

std::string Object::TypeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

}  // namespace engine
