// Block transfers of the same size in source and destination take a row-wise
// way; it must give exactly what the general, pixel-by-pixel way gives
// (taken here by a source in another pixel format), clipping included.
#include "platform/Gdi.h"

#include <gtest/gtest.h>

namespace {
QImage pattern(int w, int h, unsigned seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    unsigned v = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            v = v * 1103515245u + 12345u;
            // Some pixels white, so the key colour of the transparent copy occurs.
            img.setPixel(x, y, (v >> 28) < 4 ? 0xFFFFFFFFu : 0xFF000000u | (v >> 8));
        }
    return img;
}
} // namespace

TEST(SameSizeBlock, RowWiseEqualsPixelWiseForEveryRopAndClip)
{
    const QImage src = pattern(7, 5, 3);
    const QImage srcOther = src.convertToFormat(QImage::Format_ARGB32); // takes the general way
    const unsigned rops[] = {Gdi::SRCCOPY, Gdi::SRCAND, Gdi::SRCPAINT, Gdi::SRCINVERT, Gdi::MERGEPAINT,
                             Gdi::NOTSRCCOPY};
    const struct {
        int x, y, sx, sy, w, h;
    } places[] = {{1, 1, 0, 0, 7, 5}, {-3, -2, 0, 0, 7, 5}, {8, 6, 0, 0, 7, 5}, {2, 1, -2, -1, 6, 4},
                  {0, 0, 3, 2, 7, 5}, {-20, 0, 0, 0, 7, 5}};
    for (unsigned rop : rops)
        for (const auto &p : places) {
            QImage fast = pattern(10, 8, 9), general = fast.copy();
            Gdi::StretchBltImage(fast, p.x, p.y, p.w, p.h, src, p.sx, p.sy, p.w, p.h, rop);
            Gdi::StretchBltImage(general, p.x, p.y, p.w, p.h, srcOther, p.sx, p.sy, p.w, p.h, rop);
            EXPECT_EQ(fast, general) << std::hex << rop << std::dec << " at " << p.x << "," << p.y;
        }
}

TEST(SameSizeBlock, TransparentCopyEqualsItsStretchedForm)
{
    const QImage src = pattern(7, 5, 4);
    const struct {
        int x, y, sx, sy;
    } places[] = {{1, 1, 0, 0}, {-3, -2, 0, 0}, {8, 6, 0, 0}, {2, 1, -2, -1}, {0, 0, 3, 2}};
    for (const auto &p : places) {
        Vb::Surface same(10, 8), stretched(10, 8);
        same.setImage(pattern(10, 8, 9));
        stretched.setImage(same.image().copy());
        Gdi::TransparentBlt(same, p.x, p.y, 7, 5, src, p.sx, p.sy, 7, 5, 0xFFFFFF);
        // Twice as wide a source read at every second column is the same picture, the general way.
        const QImage wide = src.scaled(14, 5);
        Gdi::TransparentBlt(stretched, p.x, p.y, 7, 5, wide, p.sx * 2, p.sy, 14, 5, 0xFFFFFF);
        EXPECT_EQ(same.image(), stretched.image()) << p.x << "," << p.y;
        EXPECT_NE(same.image(), pattern(10, 8, 9)) << "something was copied";
    }
}

TEST(SameSizeBlock, MirroredRowWiseEqualsPixelWiseForEveryRopAndClip)
{
    const QImage src = pattern(7, 5, 5);
    const QImage srcOther = src.convertToFormat(QImage::Format_ARGB32); // takes the general way
    const unsigned rops[] = {Gdi::SRCCOPY, Gdi::SRCAND, Gdi::MERGEPAINT, Gdi::NOTSRCCOPY};
    // Every sign of the four extents, with origins that put parts of both rectangles off their images.
    const struct {
        int x, y, sx, sy;
    } origins[] = {{0, 0, 6, 4}, {9, 7, 0, 0}, {3, 2, 6, 4}, {-2, 1, 8, -1}, {12, 9, 3, 2}};
    for (unsigned rop : rops)
        for (const auto &o : origins)
            for (int signs = 0; signs < 16; ++signs) {
                const int w = signs & 1 ? -7 : 7, sw = signs & 2 ? -7 : 7;
                const int h = signs & 4 ? -5 : 5, sh = signs & 8 ? -5 : 5;
                QImage fast = pattern(10, 8, 9), general = fast.copy();
                Gdi::StretchBltImage(fast, o.x, o.y, w, h, src, o.sx, o.sy, sw, sh, rop);
                Gdi::StretchBltImage(general, o.x, o.y, w, h, srcOther, o.sx, o.sy, sw, sh, rop);
                EXPECT_EQ(fast, general) << std::hex << rop << std::dec << " at " << o.x << "," << o.y << " signs "
                                         << signs;
            }
}

TEST(SameSizeBlock, MirrorOntoItselfEqualsTheCopyingWay)
{
    // The flips of a whole picture run in place; every other transfer of a
    // picture onto itself still reads a copy of it.
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {7, 5}, {8, 6}, {9, 1}, {1, 9}, {13, 4}};
    for (const auto &size : sizes) {
        const int W = size.w, H = size.h;
        const struct {
            int x, y, w, h, sx, sy, sw, sh;
        } transfers[] = {
            {0, 0, W, H, W - 1, 0, -W, H},            // left to right
            {0, 0, W, H, 0, H - 1, W, -H},            // upside down
            {0, 0, W, H, W - 1, H - 1, -W, -H},       // both
            {W - 1, H - 1, -W, -H, 0, 0, W, H},       // both, from the other corner
            {W - 1, 0, -W, H, 0, 0, W, H},            // left to right, destination mirrored
            {1, 0, W - 1, H, W - 1, 0, -(W - 1), H},  // not the whole picture
            {0, 0, W, H, 0, 0, W, H},                 // onto itself unchanged
            {0, 1, W, H, 0, H - 1, W, -H},            // shifted down a row
        };
        for (const auto &t : transfers) {
            QImage inPlace = pattern(W, H, 11);
            QImage general = inPlace.copy();
            const QImage other = general.convertToFormat(QImage::Format_ARGB32);
            Gdi::StretchBltImage(inPlace, t.x, t.y, t.w, t.h, inPlace, t.sx, t.sy, t.sw, t.sh, Gdi::SRCCOPY);
            Gdi::StretchBltImage(general, t.x, t.y, t.w, t.h, other, t.sx, t.sy, t.sw, t.sh, Gdi::SRCCOPY);
            EXPECT_EQ(inPlace, general) << W << "x" << H << " from " << t.sx << "," << t.sy << " by " << t.sw << ","
                                        << t.sh;
        }
    }
}

TEST(SameSizeBlock, WholeRowsAsOneBlockEqualPixelWise)
{
    // Pictures of one width, transfers over whole rows: rows that follow each
    // other in both pictures go as one block.
    const QImage src = pattern(10, 6, 7);
    const QImage srcOther = src.convertToFormat(QImage::Format_ARGB32);
    const unsigned rops[] = {Gdi::SRCCOPY, Gdi::SRCAND, Gdi::MERGEPAINT, Gdi::NOTSRCCOPY};
    const struct {
        int y, sy, h, sh;
    } places[] = {{0, 0, 6, 6}, {2, 0, 6, 6}, {-3, 1, 6, 6}, {0, 2, 8, 8}, {7, 5, -6, -6}, {5, 5, -4, -4}};
    for (unsigned rop : rops)
        for (const auto &p : places) {
            QImage fast = pattern(10, 8, 9), general = fast.copy();
            Gdi::StretchBltImage(fast, 0, p.y, 10, p.h, src, 0, p.sy, 10, p.sh, rop);
            Gdi::StretchBltImage(general, 0, p.y, 10, p.h, srcOther, 0, p.sy, 10, p.sh, rop);
            EXPECT_EQ(fast, general) << std::hex << rop << std::dec << " rows from " << p.y << " by " << p.h;
        }
    // The blend and the copy with a key colour take their rows the same way.
    Vb::Surface blended(10, 8), stretched(10, 8);
    blended.setImage(pattern(10, 8, 9));
    stretched.setImage(pattern(10, 8, 9));
    Vb::Surface bron(10, 6);
    bron.setImage(src);
    Gdi::AlphaBlend(blended, 0, 1, 10, 6, bron, 0, 0, 10, 6, 100);
    Vb::Surface wide(20, 6);
    wide.setImage(src.scaled(20, 6));
    Gdi::AlphaBlend(stretched, 0, 1, 10, 6, wide, 0, 0, 20, 6, 100);
    EXPECT_EQ(blended.image(), stretched.image());
}
