/*
 * Draws a widget's picture as one quad, a cut quad or up to nine quads, pairing a place in the
 * widget's local space with a source rectangle in texels. Draw gets the frame from Resolve, lays
 * out the pieces for the chosen type and hands each to Emit, which applies the flips. The cached
 * frame and the warning flag are mutable so that the const look-ups can update them.
 */
#include "engine/ui/sprite.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/render/atlases.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/world.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void Sprite::SetSprite(std::string atlas, std::string sprite) {
    // Naming the same picture again keeps the cached frame and does not bring back a warning
    // already given.
    if (atlas == mAtlas && sprite == mSprite) return;
    mAtlas = std::move(atlas);
    mSprite = std::move(sprite);
    mFrame = nullptr;
    mFrameGeneration = 0;
    mWarned = false;
}

void Sprite::SetSpriteName(std::string sprite) {
    SetSprite(mAtlas, std::move(sprite));
}

const SpriteFrame* Sprite::Resolve(const Atlases* atlases) const {
    if (!atlases || mAtlas.empty()) return nullptr;
    // A miss is cached as well: a null frame is not looked up again until the atlases or their
    // generation change, and the warning is logged once per picture name.
    if (mFrameOwner != atlases || mFrameGeneration != atlases->Generation()) {
        mFrame = atlases->FindSprite(mAtlas, mSprite);
        mFrameOwner = atlases;
        mFrameGeneration = atlases->Generation();
        if (!mFrame && !mWarned) {
            mWarned = true;
            LogWarning("sprite {}/{} not found (at {})", mAtlas, mSprite, GetNode().Path());
        }
    }
    return mFrame;
}

const SpriteFrame* Sprite::Frame() const {
    const World* world = GetNode().GetWorld();
    return Resolve(world ? world->GetServices().atlases : nullptr);
}

void Sprite::MakePixelPerfect(float scale) {
    // Without a frame the size and pivot stay as they were.
    if (const SpriteFrame* frame = Frame()) {
        width = frame->rect.w * scale;
        height = frame->rect.h * scale;
        pivot = frame->pivot;
    }
}

// Emits one piece: local is where it goes, source the texels it shows, both
// in the unflipped picture. A flip mirrors the source inside the frame and
// tells the backend to mirror the texels, so the pieces together form the
// mirrored picture.
void Sprite::Emit(DrawContext& context, QuadCommand& quad, Rect frame, Rect local, Rect source) const {
    // Drops empty pieces, such as the slices of a border that is zero on one side.
    if (local.w <= 0.0f || local.h <= 0.0f) return;
    // With a frame at x 100 and 40 wide, a source at 100 and 10 wide moves to 200 + 40 - 100 - 10
    // = 130, the last ten texels of the frame.
    if (flipX) source.x = 2.0f * frame.x + frame.w - source.x - source.w;
    if (flipY) source.y = 2.0f * frame.y + frame.h - source.y - source.h;
    // Callers reuse one quad for all their pieces; only the source and the corners differ between
    // them.
    quad.source = source;
    SetCorners(quad, context.world, local);
    context.backend.DrawQuad(quad);
}

void Sprite::Draw(DrawContext& context) {
    QuadCommand quad;
    Rect frame{0.0f, 0.0f, 1.0f, 1.0f};
    Insets border;
    if (mAtlas.empty()) {
        quad.texture = context.backend.WhiteTexture();
    } else {
        const SpriteFrame* found = Resolve(context.atlases);
        if (!found) return;
        quad.texture = found->texture;
        frame = found->rect;
        border = found->border;
    }
    quad.color = color * context.tint;
    quad.flipX = flipX;
    quad.flipY = flipY;
    quad.greyscale = greyscale;

    const Rect r = LocalRect();
    switch (type) {
        case Type::Simple:
            Emit(context, quad, frame, r, frame);
            break;
        case Type::Filled: {
            const float f = std::clamp(fillAmount, 0.0f, 1.0f);
            if (f <= 0.0f) return;
            Rect local = r;
            Rect source = frame;
            if (fillDirection == FillDirection::Horizontal) {
                local.w = r.w * f;
                // Place and source shrink by the same share, so the picture is cut and not
                // squeezed: at 0.25 a widget 200 wide shows a quarter of the texels across 50
                // units.
                source.w = frame.w * f;
                // Any origin other than Right fills from the left.
                if (fillOrigin == FillOrigin::Right) {
                    local.x = r.x + r.w - local.w;
                    source.x = frame.x + frame.w - source.w;
                }
            } else {
                local.h = r.h * f;
                source.h = frame.h * f;
                // Texel rows run top-down, canvas rows bottom-up.
                if (fillOrigin == FillOrigin::Top) {
                    local.y = r.y + r.h - local.h;
                } else {
                    // Filling from the bottom keeps local.y and moves the source instead, since
                    // the picture's lowest rows are the last ones in the frame.
                    source.y = frame.y + frame.h - source.h;
                }
            }
            Emit(context, quad, frame, local, source);
            break;
        }
        case Type::Sliced: {
            if (border.IsZero()) {
                Emit(context, quad, frame, r, frame);
                break;
            }
            // Mirrored, each border lands on the other side; the pieces are
            // laid out for the swapped borders and Emit mirrors their texels.
            if (flipX) std::swap(border.left, border.right);
            if (flipY) std::swap(border.bottom, border.top);
            // Borders keep their size until the widget is too small for both.
            float left = border.left * pixelSize, right = border.right * pixelSize;
            float bottom = border.bottom * pixelSize, top = border.top * pixelSize;
            // The second test keeps the divisor above zero. Borders of 30 and 10 on a widget 20
            // wide give k = 0.5, so they become 15 and 5 and the middle column has no width.
            if (left + right > r.w && left + right > 0.0f) {
                const float k = r.w / (left + right);
                left *= k;
                right *= k;
            }
            if (bottom + top > r.h && bottom + top > 0.0f) {
                const float k = r.h / (bottom + top);
                bottom *= k;
                top *= k;
            }
            const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
            const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
            // Source edges use the borders in texels, without pixelSize or the shrinking above, so
            // a squeezed border still shows its whole picture.
            const float us[4] = {frame.x, frame.x + border.left, frame.x + frame.w - border.right,
                                 frame.x + frame.w};
            // Source rows for the bottom, middle and top bands (texels run top-down).
            const float vs[4] = {frame.y + frame.h, frame.y + frame.h - border.bottom, frame.y + border.top,
                                 frame.y};
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
                    // vs falls as row rises, so vs[row + 1] is the band's upper edge and the
                    // height comes out positive: with frame.y 0, a height of 32 and a bottom
                    // border of 8, row 0 starts at 24 and is 8 high.
                    const Rect source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
                    Emit(context, quad, frame, local, source);
                }
            }
            break;
        }
    }
}

}  // namespace engine
