#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace bunstack {

class UI_Continue;
class UI_Pause;

// The continue offer and the pause panel in the ui skin, each built as a
// hidden child of `parent` with its controller on the child's node, drawn
// at `depth` above the play.
class ContinuePauseLayout {
public:
    // "Continue": title, message, count-down gauge, watch and decline buttons.
    static UI_Continue& BuildContinue(engine::Node& parent, int depth);
    // "Pause": title, the score, resume and main buttons.
    static UI_Pause& BuildPause(engine::Node& parent, int depth);
};

}  // namespace bunstack
