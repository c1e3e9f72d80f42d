#include "app/edit_history.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace korvane {
namespace {

bool SamePictures(const std::shared_ptr<const StoredPicture>& a, const std::shared_ptr<const StoredPicture>& b)
{
    return a == b || (a && b && *a == *b);
}

bool SameArtwork(const CatalogueArtwork& a, const CatalogueArtwork& b)
{
    return a.rim == b.rim && a.sticker == b.sticker && a.flap == b.flap && a.antenna == b.antenna;
}

bool SameStep(const EditStep& a, const EditStep& b)
{
    return a.fields == b.fields && SamePictures(a.marked, b.marked) && SamePictures(a.composite, b.composite) &&
           SamePictures(a.compositeWithoutSepia, b.compositeWithoutSepia) && SameArtwork(a.artwork, b.artwork);
}

// Adds the picture's bytes the first time it is met.
template <typename Picture>
size_t NewBytes(const std::shared_ptr<const Picture>& picture, std::unordered_set<const void*>& counted)
{
    if (!picture || !counted.insert(picture.get()).second)
        return 0;
    if constexpr (std::is_same_v<Picture, StoredPicture>)
        return picture->band.size();
    else
        return picture->pixels.size();
}

}  // namespace

StoredPicture StoredPicture::Of(const std::vector<uint8_t>& picture, const std::vector<uint8_t>& photo, size_t rowBytes)
{
    StoredPicture stored;
    stored.size = picture.size();
    if (picture.size() != photo.size() || rowBytes == 0 || picture.size() % rowBytes != 0) {
        stored.band = picture;
        return stored;
    }
    const size_t rows = picture.size() / rowBytes;
    const auto differs = [&](size_t row) {
        return std::memcmp(picture.data() + row * rowBytes, photo.data() + row * rowBytes, rowBytes) != 0;
    };
    size_t first = 0;
    while (first < rows && !differs(first))
        ++first;
    size_t end = rows;
    while (end > first && !differs(end - 1))
        --end;
    stored.bandStart = first * rowBytes;
    stored.band.assign(picture.begin() + static_cast<std::ptrdiff_t>(first * rowBytes),
                       picture.begin() + static_cast<std::ptrdiff_t>(end * rowBytes));
    return stored;
}

std::vector<uint8_t> StoredPicture::Restored(const std::vector<uint8_t>& photo) const
{
    std::vector<uint8_t> picture = photo.size() == size ? photo : std::vector<uint8_t>(size);
    std::copy(band.begin(), band.end(), picture.begin() + static_cast<std::ptrdiff_t>(bandStart));
    return picture;
}

void EditHistory::Start(EditStep present)
{
    steps_.clear();
    steps_.push_back(std::move(present));
    present_ = 0;
}

void EditHistory::Record(EditStep step)
{
    if (!steps_.empty() && SameStep(step, steps_[present_]))
        return;
    if (!steps_.empty())
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(present_) + 1, steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > undoSteps + 1)
        steps_.pop_front();
    while (steps_.size() > 1 && HeldBytes() > undoBytes)
        steps_.pop_front();
    present_ = steps_.size() - 1;
}

const EditStep* EditHistory::Undo()
{
    if (present_ == 0 || steps_.empty())
        return nullptr;
    return &steps_[--present_];
}

const EditStep* EditHistory::Redo()
{
    if (present_ + 1 >= steps_.size())
        return nullptr;
    return &steps_[++present_];
}

const EditStep* EditHistory::Present() const
{
    return steps_.empty() ? nullptr : &steps_[present_];
}

size_t EditHistory::HeldBytes() const
{
    std::unordered_set<const void*> counted;
    size_t bytes = 0;
    for (const EditStep& step : steps_) {
        for (const auto* picture : {&step.marked, &step.composite, &step.compositeWithoutSepia})
            bytes += NewBytes(*picture, counted);
        for (const auto* picture : {&step.artwork.rim, &step.artwork.sticker, &step.artwork.flap, &step.artwork.antenna})
            bytes += NewBytes(*picture, counted);
    }
    return bytes;
}

}  // namespace korvane
