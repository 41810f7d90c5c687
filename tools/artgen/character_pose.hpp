#pragma once

namespace bunstack::artgen {

enum class Arms { Down, Up, Out, Wave, Droop, Face };
enum class Eyes { Open, Half, Closed, Happy, Sad, Teary, Wide };
enum class Mouth { Smile, Grin, Flat, Frown, Wail, Wobble };

// How a character stands in one picture.
struct Pose {
    int lift = 0;    // texels off the ground (a jump)
    int squash = 0;  // 1 crouches, -1 stretches
    int lean = 0;    // head offset in texels, sideways
    Arms arms = Arms::Down;
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    bool tears = false;
    bool sparkles = false;
    bool gloom = false;
    bool sweat = false;
};

// The pose of picture `picture` of a character, read from its frame tables:
// 0 neutral, the idle pictures a blink, win pictures a cheer and jump, lose
// pictures a slump and tears.
Pose PoseOfPicture(int character, int picture);

}  // namespace bunstack::artgen
