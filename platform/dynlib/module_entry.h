// What the process-wide table keeps for each library; an HMODULE points to one of these.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/dynlib/dynlib.h"
#include "platform/dynlib/shared_object.h"
#include "platform/resources/resource_script.h"

struct HINSTANCE__ {
    std::string path;  // real path: the key of the entry
    // Our loader reference on a code library, held while loads > 0. An entry without one
    // describes a library the system loader holds for someone else.
    platform::dynlib::SharedObject library;
    std::shared_ptr<const platform::resources::ResourceScript> resources;
    int loads = 0;
    // When a caller last found or changed the entry, by the table's count of such uses, so that
    // an entry is not forgotten when a new user came between checking the loader and taking the
    // lock again. The count is the table's, not the entry's: a value read from an entry since
    // forgotten never matches the one made anew for the same path.
    std::uint64_t generation = 0;
    bool resourceOnly = false;
    bool executable = false;
};
