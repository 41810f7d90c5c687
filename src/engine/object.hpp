#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A process-wide increasing number, never 0; object and callback identities.
std::uint64_t NewUniqueId();

// Base of everything a Ref can point at. Each object carries a life token;
// weak handles watch the token, so a destroyed object reads as null.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t InstanceId() const { return mInstanceId; }
    std::weak_ptr<const void> LifeToken() const { return mLife; }
    // The dynamic type's readable name, for log lines.
    std::string TypeName() const;

    // True once Destroy has been requested (the object still exists until the
    // end of the frame, but game rules treat it as gone).
    bool IsDestroyRequested() const { return mDestroyRequested; }

protected:
    void MarkDestroyRequested() { mDestroyRequested = true; }

private:
    std::shared_ptr<const void> mLife;
    std::uint64_t mInstanceId;
    bool mDestroyRequested = false;
    friend class World;
};

}  // namespace engine
