// The bitmaps and coefficients of one picture kind of the module's picture catalogue. A table
// lives for one loading: it loads once, hands its bitmaps over and is destroyed. The bitmaps
// come from the module's own file.
#pragma once

#include <vector>

#include "platform/ui/gdi.h"
#include "platform/ui/geometry.h"

namespace moduleui {

class PictureTable {
public:
    explicit PictureTable(int kind) : kind_(kind) {}
    PictureTable(const PictureTable&) = delete;
    PictureTable& operator=(const PictureTable&) = delete;
    // Deletes the bitmaps it still owns.
    ~PictureTable();

    // The kind's id list, or null (a kind outside the catalogue or without list); sets count and
    // columns from it.
    const SHORT* BitmapIds();
    // Loads the bitmaps of list positions first..last: 0 done, 1 failed.
    int Load(SHORT first, SHORT last);
    // The two pictures of one choice when position = 2 × choice.
    int LoadPair(SHORT position);
    // Every picture of the kind; answers 0 whatever the load did.
    int LoadAll();

    // Hand the bitmaps to the caller, who then owns them; count and columns are reset to 0.
    // Empty when nothing was loaded.
    std::vector<HBITMAP> DetachBitmaps(SHORT& count, SHORT& columns, SIZE& size);
    std::vector<HBITMAP> DetachBitmapsAndSize(SIZE& size);

    // The coefficient of choice index of a kind as the catalogue gives it; 1.0 for a kind without
    // list or an index outside it, and for a module without coefficients.
    static double Coefficient(int kind, SHORT index, bool raw = false);

private:
    bool CanStart(SHORT first, SHORT last) const;
    int LoadPositions(const SHORT* ids, int first, int last);
    bool LoadPosition(HMODULE module, const SHORT* ids, int first, int position);

    int kind_;
    SHORT count_ = 0;
    SHORT columns_ = 0;
    SIZE size_;
    std::vector<HBITMAP> bitmaps_;
};

}  // namespace moduleui
