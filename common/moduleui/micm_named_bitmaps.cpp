// Pictures loaded by name: "<prefix><n>_U" (normal) and "<prefix><n>_D" (selected).
#include <string>

#include "common/moduleui/micm.h"
#include "platform/dynlib/dynlib.h"

namespace moduleui {
namespace {

// Prefix "PIC", number 3 and suffix "_U" give the name "PIC3_U". Without a module the result is a
// null handle and no lookup is made.
HBITMAP LoadNamed(HMODULE module, const std::string& prefix, int number, const char* suffix)
{
    if (module == nullptr) return HBITMAP{};
    const std::string name = prefix + std::to_string(number) + suffix;
    return LoadBitmap(module, name.c_str());
}

}  // namespace

void MIcm::LoadNamedBitmaps(HMODULE module, LPCSTR prefix)
{
    items_.DeleteBitmaps();
    // Module and prefix are remembered, so that LoadNamedItemBitmaps can later load a single item
    // without being given them again.
    bitmapModule_ = module;
    bitmapPrefix_ = prefix != nullptr ? prefix : "";
    for (int item = 0; item < items_.Count(); ++item) LoadNamedPair(item, item);
}

void MIcm::LoadNamedBitmaps(LPCSTR moduleName, LPCSTR prefix)
{
    // A null name must not reach GetModuleHandle, which would answer with the program's own file.
    LoadNamedBitmaps(moduleName != nullptr ? GetModuleHandle(moduleName) : nullptr, prefix);
}

// The number in the bitmap name is independent of the item, so item 2 can show picture 5.
void MIcm::LoadNamedItemBitmaps(SHORT item, int number, HMODULE module, LPCSTR prefix)
{
    if (!items_.Has(item)) return;
    // A null module, or a null or empty prefix, keeps the remembered one; a given one replaces it
    // for later calls as well.
    if (module != nullptr) bitmapModule_ = module;
    if (prefix != nullptr && *prefix != '\0') bitmapPrefix_ = prefix;
    LoadNamedPair(item, number);
}

void MIcm::LoadNamedPair(int item, int number)
{
    // Both are loaded before the item takes them; SetItemBitmaps deletes the old pair.
    const HBITMAP normal = LoadNamed(bitmapModule_, bitmapPrefix_, number, "_U");
    const HBITMAP selected = LoadNamed(bitmapModule_, bitmapPrefix_, number, "_D");
    items_.SetItemBitmaps(normal, selected, item);
}

}  // namespace moduleui
