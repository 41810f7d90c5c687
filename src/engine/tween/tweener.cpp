#include "engine/tween/tweener.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Tweener::Play(bool forward) {
    mForward = forward;
    if (!Enabled()) {
        mStarted = false;  // a stopped tween waits out its delay again
        SetEnabled(true);
    }
}

void Tweener::ResetToBeginning() {
    mStarted = false;
    mFactor = mForward ? 0.0f : 1.0f;
    Sample(mFactor);
}

void Tweener::Restart() {
    // Forward first: reset goes to the start of the current direction.
    mForward = true;
    ResetToBeginning();
    SetEnabled(true);
}

void Tweener::Sample(float factor) {
    Apply(curve ? curve(std::clamp(factor, 0.0f, 1.0f)) : factor);
}

void Tweener::Update(float dt) {
    if (!mStarted) {
        mStarted = true;
        mDelayLeft = delay;
    }
    if (mDelayLeft > 0.0f) {
        mDelayLeft -= dt;
        if (mDelayLeft > 0.0f) return;
        dt = -mDelayLeft;  // the part of the frame after the delay
        mDelayLeft = 0.0f;
    }

    if (duration <= 0.0f) {
        mFactor = mForward ? 1.0f : 0.0f;
    } else {
        mFactor += (mForward ? dt : -dt) / duration;
    }

    switch (style) {
        case Style::Once:
            if (duration <= 0.0f || (mForward ? mFactor >= 1.0f : mFactor <= 0.0f)) {
                mFactor = std::clamp(mFactor, 0.0f, 1.0f);
                Sample(mFactor);
                SetEnabled(false);
                onFinished();
                return;
            }
            break;
        case Style::Loop:
            if (mFactor > 1.0f || mFactor < 0.0f) mFactor -= std::floor(mFactor);
            break;
        case Style::PingPong:
            if (duration <= 0.0f) break;
            // Reflect at the ends; a long frame may cross more than once.
            while (mFactor > 1.0f || mFactor < 0.0f) {
                if (mFactor > 1.0f) {
                    mFactor = 2.0f - mFactor;
                    mForward = false;
                } else {
                    mFactor = -mFactor;
                    mForward = true;
                }
            }
            break;
    }
    Sample(mFactor);
}

}  // namespace engine
