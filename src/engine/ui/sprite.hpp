#pragma once

#include "engine/ui/widget.hpp"

#include <cstdint>
#include <string>

namespace engine {

class Atlases;
struct SpriteFrame;
struct QuadCommand;

// A picture from an atlas, or a plain rectangle of its colour when no atlas
// is named. Simple stretches the picture over the widget; Sliced keeps its
// border (9-slice) at pixelSize canvas units per texel; Filled shows only
// fillAmount of it, cut along the fill direction from the fill origin.
class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical };
    enum class FillOrigin { Left, Right, Bottom, Top };

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool flipX = false;
    bool flipY = false;
    bool greyscale = false;
    float pixelSize = 1.0f;

    void SetSprite(std::string atlas, std::string sprite);
    void SetSpriteName(std::string sprite);  // same atlas
    const std::string& AtlasName() const { return mAtlas; }
    const std::string& SpriteName() const { return mSprite; }

    // The picture, looked up in the world's atlases; nullptr when missing.
    const SpriteFrame* Frame() const;
    // Size from the picture times scale, pivot from the picture.
    void MakePixelPerfect(float scale = 1.0f);

    void Draw(DrawContext& context) override;

private:
    const SpriteFrame* Resolve(const Atlases* atlases) const;
    void Emit(DrawContext& context, QuadCommand& quad, Rect frame, Rect local, Rect source) const;

    std::string mAtlas;
    std::string mSprite;
    mutable const SpriteFrame* mFrame = nullptr;
    mutable const Atlases* mFrameOwner = nullptr;
    mutable std::uint64_t mFrameGeneration = 0;
    mutable bool mWarned = false;
};

}  // namespace engine
