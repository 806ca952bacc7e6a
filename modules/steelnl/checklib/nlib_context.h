// The library context handed to every routine first, and its code-variant selector.
#pragma once

#include <cstdint>

namespace nenlib {

// Code variants of the library; this build holds the NEN 6770/6771 routines alone.
enum : int32_t { kVariantNen = 1 };

struct NLIB_Context {
    int32_t Variant = kVariantNen;
};

// Routines of another variant are empty hooks: they answer their neutral value and do nothing.
inline bool IsNenVariant(const NLIB_Context* context) { return context && context->Variant == kVariantNen; }

}  // namespace nenlib
