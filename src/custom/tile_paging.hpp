#pragma once

namespace bunstack {

// Pages of the editor's ingredient tiles: `tiles` a page, `count` in the
// category, `start` the index on the first tile of the page shown.
struct TilePaging {
    // The pages the arrows reach; an empty category still has page 1.
    static constexpr int PageCount(int count, int tiles) {
        if (count <= 0 || tiles <= 0) return 1;
        return (count + tiles - 1) / tiles;
    }

    // 1 for the first page.
    static constexpr int PageNumber(int start, int tiles) { return tiles > 0 ? start / tiles + 1 : 1; }

    // The start of the page before; the first page stays where it is.
    static constexpr int Previous(int start, int tiles) {
        const int s = start - tiles;
        return s < 0 ? start : s;
    }

    // The start of the page after; the last page stays where it is.
    static constexpr int Next(int start, int tiles, int count) {
        const int s = start + tiles;
        return s >= count ? start : s;
    }
};

}  // namespace bunstack
