#pragma once

#include "engine/ref.hpp"
#include "engine/ui/widget.hpp"

#include <optional>
#include <vector>

namespace engine {

class Veil;

// Draws over its own rectangle the colour of the front-most veil (see Veil)
// drawn anywhere, and nothing while none is: laid over an overlay that sits
// above every screen, it dims that overlay with them.
class VeilCover final : public Widget {
public:
    void Add(Veil& veil);
    // What it draws now.
    std::optional<Color> Dim() const;

    void Draw(DrawContext& context) override;

protected:
    // Finds the veils already there; later ones introduce themselves.
    void Awake() override;

private:
    mutable std::vector<Ref<Veil>> mVeils;
};

}  // namespace engine
