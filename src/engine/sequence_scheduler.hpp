#pragma once

#include "engine/sequence.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Keeps the started sequences of a world, each with its owner component, an
// optional name and an id, and resumes them at the frame steps their waits
// name. Stopping a sequence destroys its coroutine frame at once; one that is
// running right now (it stopped itself) ends at its next wait.
class SequenceScheduler {
public:
    SequenceScheduler();
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence at once up to its first wait. The handle stays valid
    // (and harmless) after the sequence ends.
    SequenceHandle Start(Component& owner, std::string name, Sequence sequence);

    void Stop(SequenceHandle handle);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    // One pass for many owners (a scene going, a panel hidden).
    void StopAll(std::vector<const Component*> owners);
    void StopAll();

    bool IsRunning(SequenceHandle handle) const;
    bool IsRunning(const Component& owner, std::string_view name) const;
    std::size_t RunningCount() const;

    // Frame steps, driven by the world.
    void BeginFrame(std::uint64_t frame, double clock);
    void ResumeDue();         // next frame, seconds and polled conditions
    void ResumeEndOfFrame();  // those that waited for the end of this frame

private:
    struct Entry;

    Entry* FindEntry(SequenceHandle handle) const;
    void Resume(Entry& entry);
    void StopEntry(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> mEntries;
    std::uint64_t mFrame = 0;
    double mClock = 0.0;
    int mResumeDepth = 0;
    bool mNeedsCompact = false;
};

}  // namespace engine
