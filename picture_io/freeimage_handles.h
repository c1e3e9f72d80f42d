// FreeImage's bitmaps and memory streams owned like any other object: freed
// on every path out.
#pragma once

#include <FreeImage.h>

#include <memory>

namespace korvane {

struct FreeImageMemoryCloser {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};
struct FreeImageBitmapUnloader {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using MemoryHandle = std::unique_ptr<FIMEMORY, FreeImageMemoryCloser>;
using BitmapHandle = std::unique_ptr<FIBITMAP, FreeImageBitmapUnloader>;

}  // namespace korvane
