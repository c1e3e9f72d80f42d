/*
 * Keeps a plane as a table of separately allocated rows with one owner: a move empties its source,
 * and release frees the rows before the table pointing to them.
 */
#include "detect/float_plane.h"

#include "detect/edge_progress.h"

#include <cstdlib>
#include <utility>

namespace korvane {

FloatPlane::FloatPlane(FloatPlane&& other) noexcept
    : rows_(std::exchange(other.rows_, nullptr)), rowCount_(std::exchange(other.rowCount_, 0))
{
}

FloatPlane& FloatPlane::operator=(FloatPlane&& other) noexcept
{
    // Without this test a self-move would free the rows it should keep.
    if (this != &other) {
        Release();
        rows_ = std::exchange(other.rows_, nullptr);
        rowCount_ = std::exchange(other.rowCount_, 0);
    }
    return *this;
}

FloatPlane::~FloatPlane()
{
    Release();
}

void FloatPlane::Release()
{
    if (rows_ == nullptr)
        return;
    for (int r = 0; r < rowCount_; ++r)
        std::free(rows_[r]);
    std::free(rows_);
    rows_ = nullptr;
    rowCount_ = 0;
}

FloatPlane AllocFloatPlane(int rows, int columns)
{
    FloatPlane plane;
    plane.rows_ = static_cast<float**>(std::calloc(rows, sizeof(float*)));
    if (plane.rows_ == nullptr)
        throw OutOfStorage(OutOfStorage::wholeTable);
    // Set before any row exists: the table starts zeroed, so after a failure at row 1 of 3,
    // Release frees row 0 and two harmless nulls.
    plane.rowCount_ = rows;
    for (int r = 0; r < rows; ++r) {
        plane.rows_[r] = static_cast<float*>(std::calloc(columns, sizeof(float)));
        if (plane.rows_[r] == nullptr)
            throw OutOfStorage(r);  // the plane's destructor gives back the rows made so far
    }
    return plane;
}

}  // namespace korvane
