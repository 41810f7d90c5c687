#pragma once

#include "engine/log.hpp"
#include "engine/world.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::test {

using Journal = std::vector<std::string>;

// Writes every lifecycle notice into a journal as "tag.Event"; the hooks let a
// test act from inside a notice.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string tag) : mJournal(journal), mTag(std::move(tag)) {}

    std::function<void()> onAwake;
    std::function<void()> onEnable;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
    int updates = 0;

    const std::string& Tag() const { return mTag; }
    void Write(const std::string& event) { mJournal.push_back(mTag + "." + event); }

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update(float dt) override {
        ++updates;
        Write("Update");
        if (onUpdate) onUpdate(dt);
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* event, const std::function<void()>& hook) {
        Write(event);
        if (hook) hook();
    }

    Journal& mJournal;
    std::string mTag;
};

// A world with no services, a captured log and helpers to step it.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorldTest() {
        SetLogSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning || level == LogLevel::Error) logged.emplace_back(message);
        });
    }
    ~WorldTest() override { SetLogSink({}); }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) world.Tick(dt);
    }

    // Registers a scene and loads it additively, effective next frame.
    void AddScene(const std::string& name, SceneBuilder builder) {
        world.Catalog().Register(name, std::move(builder));
        world.LoadScene(name, LoadMode::Additive);
    }

    // A scene holding one node "name" with a probe tagged `name`, loaded in
    // the next frame.
    Probe& ProbeScene(const std::string& scene, const std::string& name) {
        AddScene(scene,
                 [this, name](Scene& s) { s.Root().AddChild(name).AddComponent<Probe>(journal, name); });
        Frames(1);
        return *world.FindNode(scene + "/" + name)->GetComponent<Probe>();
    }

    bool Logged(const std::string& fragment) const {
        for (const auto& line : logged) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    // Before the world: its teardown still writes to them.
    Journal journal;
    std::vector<std::string> logged;
    Services services;
    World world{services};
};

}  // namespace engine::test
