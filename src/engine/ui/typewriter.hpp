#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/notice.hpp"

namespace engine {

class Label;

// Reveals the Label on its node one character (codepoint) at a time.
// Colour markup is never cut: hidden characters keep their place, so the
// text does not shift as it appears. Starts over whenever it is enabled.
class Typewriter : public Component {
public:
    float charactersPerSecond = 30.0f;
    Notice<> onFinished;

    // From the first character again (after a new text, say).
    void Restart();
    // Shows all the text now; tells onFinished if it was still revealing.
    void Finish();
    bool IsRevealing() const { return mRevealing; }

protected:
    void Awake() override;
    void OnEnable() override { Restart(); }
    void Update(float dt) override;

private:
    Label* TargetLabel();

    Ref<Label> mLabel;
    float mElapsed = 0.0f;
    bool mRevealing = false;
};

}  // namespace engine
