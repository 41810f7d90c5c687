#include "engine/sequence_scheduler.hpp"

#include "engine/component.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"

#include <algorithm>

namespace engine {

namespace {

// Float frame times summed over a second land a hair short of round values;
// a wait of 0.5 s must still end on the 30th frame at 60 fps.
constexpr double kTimeSlack = 1e-6;

}  // namespace

struct SequenceScheduler::Entry {
    std::uint64_t id = 0;
    std::string name;
    const Component* owner = nullptr;
    Ref<Component> ownerRef;
    Sequence::Handle handle;  // null once the sequence ended or was stopped
    SequenceWait wait = SequenceWait::None;
    std::uint64_t waitFrame = 0;  // frame in which the wait began
    double deadline = 0.0;        // Seconds: resume time; Until: next poll
    Until until;
    bool running = false;
    bool stopRequested = false;

    bool Alive() const { return static_cast<bool>(handle); }
    std::string Describe() const {
        const Component* c = ownerRef.Get();
        std::string label = name.empty() ? std::string("(unnamed)") : "'" + name + "'";
        if (!c) return label;
        return fmt::format("{} of {} on '{}'", label, c->TypeName(), c->GetNode().FullPath());
    }
};

SequenceScheduler::SequenceScheduler() = default;

SequenceScheduler::~SequenceScheduler() {
    StopAll();
}

SequenceHandle SequenceScheduler::Start(Component& owner, std::string name, Sequence sequence) {
    if (!sequence) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = NewUniqueId();
    entry->name = std::move(name);
    entry->owner = &owner;
    entry->ownerRef = Ref<Component>(owner);
    entry->handle = sequence.Release();
    Entry& started = *entry;
    mEntries.push_back(std::move(entry));
    const SequenceHandle handle{started.id};
    Resume(started);
    return handle;
}

SequenceScheduler::Entry* SequenceScheduler::FindEntry(SequenceHandle handle) const {
    if (!handle) return nullptr;
    for (const auto& entry : mEntries) {
        if (entry->id == handle.id) return entry->Alive() ? entry.get() : nullptr;
    }
    return nullptr;
}

void SequenceScheduler::Resume(Entry& entry) {
    const Component* owner = entry.ownerRef.Get();
    if (!owner) {
        // The owner is gone: never run code on a destroyed object.
        StopEntry(entry);
        return;
    }
    // Destroy was asked for: it counts as gone already and is stopped when
    // the frame ends.
    if (owner->IsDestroyRequested() || owner->GetNode().IsDestroyRequested()) return;
    entry.wait = SequenceWait::None;
    entry.running = true;
    ++mResumeDepth;
    entry.handle.resume();
    --mResumeDepth;
    entry.running = false;

    auto& promise = entry.handle.promise();
    if (entry.handle.done()) {
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                LogError("sequence {} failed: {}", entry.Describe(), e.what());
            } catch (...) {
                LogError("sequence {} failed: unknown exception", entry.Describe());
            }
        }
        StopEntry(entry);
        return;
    }
    if (entry.stopRequested) {
        StopEntry(entry);
        return;
    }
    entry.wait = std::exchange(promise.wait, SequenceWait::None);
    entry.waitFrame = mFrame;
    if (entry.wait == SequenceWait::Seconds) {
        entry.deadline = mClock + static_cast<double>(promise.seconds);
    } else if (entry.wait == SequenceWait::Until) {
        entry.until = std::move(promise.until);
        entry.deadline = mClock + static_cast<double>(entry.until.interval);
    }
}

void SequenceScheduler::StopEntry(Entry& entry) {
    if (!entry.Alive()) return;
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    // Cleared first: the frame's destructors may stop or start sequences.
    auto handle = std::exchange(entry.handle, {});
    entry.until = {};
    mNeedsCompact = true;
    handle.destroy();
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    if (Entry* entry = FindEntry(handle)) StopEntry(*entry);
}

// Indexes in the stop loops: a destroyed frame's locals may start sequences.
void SequenceScheduler::Stop(const Component& owner, std::string_view name) {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Entry& entry = *mEntries[i];
        if (entry.owner == &owner && entry.name == name) StopEntry(entry);
    }
}

void SequenceScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Entry& entry = *mEntries[i];
        if (entry.owner == &owner) StopEntry(entry);
    }
}

void SequenceScheduler::StopAll(std::vector<const Component*> owners) {
    if (owners.empty() || mEntries.empty()) return;
    std::sort(owners.begin(), owners.end());
    for (std::size_t i = 0; i < mEntries.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Entry& entry = *mEntries[i];
        if (std::binary_search(owners.begin(), owners.end(), entry.owner)) StopEntry(entry);
    }
}

void SequenceScheduler::StopAll() {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {  // NOLINT(modernize-loop-convert)
        StopEntry(*mEntries[i]);
    }
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    const Entry* entry = FindEntry(handle);
    return entry && !entry->stopRequested;
}

bool SequenceScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(mEntries.begin(), mEntries.end(), [&](const auto& entry) {
        return entry->Alive() && !entry->stopRequested && entry->owner == &owner && entry->name == name;
    });
}

std::size_t SequenceScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        mEntries.begin(), mEntries.end(), [](const auto& e) { return e->Alive() && !e->stopRequested; }));
}

void SequenceScheduler::BeginFrame(std::uint64_t frame, double clock) {
    mFrame = frame;
    mClock = clock;
    if (mResumeDepth == 0) Compact();
}

void SequenceScheduler::ResumeDue() {
    // Sequences started while this runs wait at least until the next frame,
    // so only the entries present now are looked at.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *mEntries[i];
        if (!entry.Alive() || entry.running || entry.waitFrame >= mFrame) continue;
        switch (entry.wait) {
            case SequenceWait::NextFrame:
                Resume(entry);
                break;
            case SequenceWait::Seconds:
                if (mClock + kTimeSlack >= entry.deadline) Resume(entry);
                break;
            case SequenceWait::Until: {
                if (mClock + kTimeSlack < entry.deadline) break;
                bool ready = false;
                try {
                    ready = entry.until.pred();
                } catch (const std::exception& e) {
                    LogError("sequence {} failed: {}", entry.Describe(), e.what());
                    StopEntry(entry);
                    break;
                } catch (...) {
                    LogError("sequence {} failed: unknown exception", entry.Describe());
                    StopEntry(entry);
                    break;
                }
                if (ready) {
                    Resume(entry);
                } else {
                    entry.deadline = mClock + static_cast<double>(entry.until.interval);
                }
                break;
            }
            case SequenceWait::None:
            case SequenceWait::EndOfFrame:
                break;
        }
    }
    if (mResumeDepth == 0) Compact();
}

void SequenceScheduler::ResumeEndOfFrame() {
    // Only those waiting when the step begins; one that waits again for the
    // end of the frame from here resumes at the end of the next frame.
    // Entries are only erased by Compact, so the pointers stay valid.
    std::vector<Entry*> due;
    for (const auto& entry : mEntries) {
        if (entry->Alive() && !entry->running && entry->wait == SequenceWait::EndOfFrame) {
            due.push_back(entry.get());
        }
    }
    for (Entry* entry : due) {
        if (entry->Alive() && !entry->running && entry->wait == SequenceWait::EndOfFrame) {
            Resume(*entry);
        }
    }
    if (mResumeDepth == 0) Compact();
}

void SequenceScheduler::Compact() {
    if (!mNeedsCompact) return;
    mNeedsCompact = false;
    std::erase_if(mEntries, [](const auto& entry) { return !entry->Alive(); });
}

}  // namespace engine
