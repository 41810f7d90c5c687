#pragma once

namespace bunstack {

// Something that acts between the run loop's frames without being part of
// the game: a built-in player pressing like a finger, a watcher reading the
// world for the report.
class FrameHook {
public:
    virtual ~FrameHook() = default;
    // Before the frame's events are read: the moment to push input.
    virtual void BeforeFrame(float /*dt*/) {}
    // After the frame: what the world shows now.
    virtual void AfterFrame() {}
    // True once the run should end after this frame.
    virtual bool WantsToStop() const { return false; }
};

}  // namespace bunstack
