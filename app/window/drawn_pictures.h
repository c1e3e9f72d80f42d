// The last two pictures the canvas drew and what each became on screen, so
// that a picture drawn again is not stretched again: one refresh often
// draws the same buffer twice, a comparison shows the photo and the work in
// turn, and an undo goes back to the picture drawn before.
#pragma once

#include "core/desktop.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <vector>

template <class Drawing>
class DrawnPictures {
public:
    // What `picture` became, made by make(picture) unless the same pixels
    // were drawn at the same size lately (wherever they were drawn).
    template <class Make>
    const Drawing& Of(const korvane::CanvasPicture& picture, Make make)
    {
        const size_t bytes = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3;
        for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
            if (kept->width == picture.width && kept->height == picture.height && kept->drawnWidth == picture.where.width &&
                kept->drawnHeight == picture.where.height &&
                kept->pixels.size() == bytes && std::memcmp(kept->pixels.data(), picture.pixels, bytes) == 0) {
                kept_.splice(kept_.begin(), kept_, kept);
                return kept_.front().drawing;
            }
        }
        if (kept_.size() == keptPictures)
            kept_.pop_back();
        kept_.push_front({std::vector<uint8_t>(picture.pixels, picture.pixels + bytes), picture.width,
                          picture.height, picture.where.width, picture.where.height, make(picture)});
        return kept_.front().drawing;
    }

private:
    static constexpr size_t keptPictures = 2;

    struct Kept {
        std::vector<uint8_t> pixels;
        int width = 0;
        int height = 0;
        int drawnWidth = 0;
        int drawnHeight = 0;
        Drawing drawing;
    };
    std::list<Kept> kept_;  // the latest first
};
