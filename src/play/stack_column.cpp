/*
 * Turns the pixel heights of a burger's layers into positions in a scrolling column. FitBurger and
 * LayersOnScroll only count and change no state. Start, Stack, Unstack and Scroll share the
 * running row count and y values, so Start has to come first for each new burger.
 */
#include "play/stack_column.hpp"

namespace bunstack {

int StackColumn::PixelRows(std::span<const BurgerInfo> layers) {
    int rows = 0;
    for (const BurgerInfo& layer : layers) rows += layer.yPixelSize();
    return rows;
}

float StackColumn::FirstY(int rows) const {
    return mSize.FOR_CENTER_PIVOT - mSize.ONE_PIXEL_SIZE * static_cast<float>(rows) * 0.5f;
}

StackColumn::Fit StackColumn::FitBurger(std::span<const BurgerInfo> burger) const {
    Fit fit{};
    fit.rows = FIT_MARGIN + PixelRows(burger);
    fit.budget = fit.rows;
    if (fit.rows > mSize.MAX_PIXEL_VIEW) {
        fit.rows = mSize.REAL_MAX_PIXEL_VIEW;
        fit.budget = mSize.REAL_MAX_PIXEL_VIEW + mSize.REAL_MAX_PIXEL_VIEW / 3;
    }
    fit.firstY = FirstY(fit.rows);
    // The layer that reaches the budget is placed too.
    int placed = 0;
    for (const BurgerInfo& layer : burger) {
        ++fit.layers;
        placed += layer.yPixelSize();
        // A burger that fits never stops here, as its budget lies FIT_MARGIN rows above its own
        // height.
        if (placed >= fit.budget) break;
    }
    return fit;
}

// With a step of 10 and layers of 4 rows, the rows run 0, 4, 8, 12, so three layers are placed.
int StackColumn::LayersOnScroll(std::span<const BurgerInfo> burger, int next) const {
    const int length = static_cast<int>(burger.size());
    int layers = 0;
    // Each new layer stands on the one before it, so the first needs one below.
    for (int rows = 0; rows < mSize.MOVE_PIXEL_VIEW && next > 0 && next < length; ++next, ++layers)
        rows += burger[static_cast<std::size_t>(next - 1)].yPixelSize();
    return layers;
}

int StackColumn::NextSlot(int slot, int ringSize) {
    return ringSize <= 0 ? 0 : (slot + 1) % ringSize;
}

int StackColumn::PreviousSlot(int slot, int ringSize) {
    // Adding ringSize first keeps slot 0 from going negative: in a ring of 5 it gives 4.
    return ringSize <= 0 ? 0 : (slot + ringSize - 1) % ringSize;
}

void StackColumn::Start(float firstY) {
    mSumPixelCount = 0;
    // With a maximum of 60 and a step of 20 this is 40, so the first scroll comes at 61 rows and
    // the next at 81.
    mPreviousMovePixelCount = mSize.MAX_PIXEL_VIEW - mSize.MOVE_PIXEL_VIEW;
    mStackY = firstY;
    mTargetY = 0.0f;
}

void StackColumn::Stack(int rows) {
    mSumPixelCount += rows;
    mStackY += Units(rows);
}

void StackColumn::Unstack(int rows) {
    mSumPixelCount -= rows;
    mStackY -= Units(rows);
}

bool StackColumn::Scroll() {
    if (mSumPixelCount <= mSize.MAX_PIXEL_VIEW ||
        mSumPixelCount - mPreviousMovePixelCount <= mSize.MOVE_PIXEL_VIEW)
        return false;
    mPreviousMovePixelCount += mSize.MOVE_PIXEL_VIEW;
    mTargetY -= Units(mSize.MOVE_PIXEL_VIEW);
    return true;
}

}  // namespace bunstack
