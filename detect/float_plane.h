// The edge detector's working planes: rows * columns single-precision values,
// a table of row blocks, all zero when created.
#pragma once

namespace korvane {

class FloatPlane {
public:
    FloatPlane() = default;
    FloatPlane(FloatPlane&& other) noexcept;
    FloatPlane& operator=(FloatPlane&& other) noexcept;
    FloatPlane(const FloatPlane&) = delete;
    FloatPlane& operator=(const FloatPlane&) = delete;
    ~FloatPlane();

    float* operator[](int row) const { return rows_[row]; }
    int rowCount() const { return rowCount_; }

    // Gives the rows and the table back; the plane is empty afterwards.
    void Release();

private:
    friend FloatPlane AllocFloatPlane(int rows, int columns);
    float** rows_ = nullptr;
    int rowCount_ = 0;
};

// A zero-filled plane. Throws OutOfStorage, naming the row that could not be
// made or the table, when memory runs out.
FloatPlane AllocFloatPlane(int rows, int columns);

}  // namespace korvane
