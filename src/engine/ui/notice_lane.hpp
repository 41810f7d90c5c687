#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <vector>

namespace engine {

// A notice that comes and goes over every screen (a greeting, a warning)
// and stands in the one lane every such notice shares below the screens'
// top strip: under the shown notices of a lower rank, so two shown at once
// never cover each other. It places its node (centred on the widget of its
// node) each frame while shown; the node's parent is the canvas.
class NoticeLane final : public Component {
public:
    float top = 0.0f;   // the lane's top edge, in canvas units
    int rank = 0;       // lower ranks stand higher
    float gap = 12.0f;  // between two notices

    // The height of the widget on its node while shown, else 0.
    float ShownHeight() const;

protected:
    // Finds the lanes already there and introduces itself to them; later
    // ones introduce themselves.
    void Awake() override;
    void Update(float dt) override;

private:
    void Add(NoticeLane& other);

    std::vector<Ref<NoticeLane>> mOthers;  // every other lane of the world
};

}  // namespace engine
