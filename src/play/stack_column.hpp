#pragma once

#include "core/burger_info.hpp"

#include <span>

namespace bunstack {

// The constants of one burger column, in pixel rows of the stack pictures.
struct StackColumnSize {
    int REAL_MAX_PIXEL_VIEW;  // rows a burger too tall to fit is laid out for
    int MAX_PIXEL_VIEW;       // rows that fit before the column scrolls
    float ONE_PIXEL_SIZE;     // local units per pixel row
    float FOR_CENTER_PIVOT;   // offset of the column's centre, in local units
    int MOVE_PIXEL_VIEW;      // rows per scroll step
};

// The arithmetic of a burger drawn as a column of side views that scrolls
// down in steps while it grows: the heights of the layers, where the next
// one stands, when the column scrolls and where to. The play stack, the
// editor and the showcase keep their pictures; this keeps their sums.
class StackColumn {
public:
    // Rows added to a burger's own height when judging whether it fits.
    static constexpr int FIT_MARGIN = 5;

    // How a whole burger is laid out before its first layer is stacked.
    struct Fit {
        int rows;      // the height it is centred for
        int budget;    // rows placed up front; the rest come as it scrolls
        float firstY;  // local y of the bottom layer
        int layers;    // layers placed up front
    };

    explicit constexpr StackColumn(const StackColumnSize& size) : mSize(size) {}

    static int PixelRows(std::span<const BurgerInfo> layers);
    float Units(int rows) const { return mSize.ONE_PIXEL_SIZE * static_cast<float>(rows); }
    // Local y of the bottom layer of a column centred for `rows` rows.
    float FirstY(int rows) const;
    // The burger with its margin when it fits; else REAL_MAX_PIXEL_VIEW
    // rows, and a third more placed ahead.
    Fit FitBurger(std::span<const BurgerInfo> burger) const;
    // Layers to place on top when the column scrolls and layer `next` is
    // the first not placed yet: while the rows under them stay below one
    // step.
    int LayersOnScroll(std::span<const BurgerInfo> burger, int next) const;

    // The slots of a ring of pictures.
    static int NextSlot(int slot, int ringSize);
    static int PreviousSlot(int slot, int ringSize);

    // A new burger whose next layer stands at firstY; the column at rest at 0.
    void Start(float firstY);
    void Stack(int rows);
    void Unstack(int rows);
    // One step down once the stacked rows are above MAX_PIXEL_VIEW and a
    // step above the last scroll: true when it scrolls. The step goes from
    // where the column is headed, so a scroll that comes while the last one
    // still runs does not fall short, and it is never taken back.
    bool Scroll();

    int SumPixelCount() const { return mSumPixelCount; }
    int PreviousMovePixelCount() const { return mPreviousMovePixelCount; }
    // Local y at which the next stacked layer stands.
    float StackY() const { return mStackY; }
    // Local y the column scrolls to (0 until the first scroll).
    float TargetY() const { return mTargetY; }

private:
    StackColumnSize mSize;
    int mSumPixelCount = 0;
    int mPreviousMovePixelCount = mSize.MAX_PIXEL_VIEW - mSize.MOVE_PIXEL_VIEW;
    float mStackY = 0.0f;
    float mTargetY = 0.0f;
};

}  // namespace bunstack
