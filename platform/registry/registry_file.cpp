#include "platform/registry/registry_file.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <variant>

#include "platform/registry/file_contents.h"
#include "platform/registry/file_lock.h"
#include "platform/registry/parsed_tree_cache.h"
#include "platform/registry/registry_settings.h"
#include "platform/registry/registry_text.h"

namespace platform::registry {
namespace {

struct ErrnoCode {
    int error;
    LONG code;
};

constexpr std::array<ErrnoCode, 6> kWriteErrors{{
    {ENOENT, ERROR_PATH_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_ACCESS_DENIED},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
}};

LONG WriteError(int error)
{
    for (auto const& entry : kWriteErrors) {
        if (entry.error == error) return entry.code;
    }
    return ERROR_CANTWRITE;
}

std::string LockPath(const std::string& path) { return path + ".lock"; }

}  // namespace

RegistryFile::RegistryFile() : path_(FilePath()) {}

LONG RegistryFile::Load(std::shared_ptr<const Tree>& tree) const
{
    std::string text;
    int const error = ReadWholeFile(path_, text);
    if (error == ENOENT || error == ENOTDIR) {
        SetLastError({});
        tree = std::make_shared<const Tree>();
        return ERROR_SUCCESS;  // no file yet: an empty registry
    }
    if (error != 0) {
        SetLastError(path_ + ": " + std::generic_category().message(error));
        return error == EACCES ? ERROR_ACCESS_DENIED : ERROR_BADDB;
    }
    SetLastError({});
    if ((tree = CachedTree(path_, text))) return ERROR_SUCCESS;
    auto parsed = ReadRegistryText(text);
    if (auto const* failure = std::get_if<TextError>(&parsed)) {
        SetLastError(path_ + ':' + std::to_string(failure->line) + ": " + failure->what);
        return ERROR_BADDB;
    }
    tree = std::make_shared<const Tree>(std::move(std::get<Tree>(parsed)));
    KeepTree(path_, std::move(text), tree);
    return ERROR_SUCCESS;
}

LONG RegistryFile::Read(const std::function<LONG(const Tree&)>& read) const
{
    // Without the lock (a folder we may not write) the read is still whole: files are
    // replaced by rename.
    FileLock const lock(LockPath(path_), FileLock::Mode::Shared);
    std::shared_ptr<const Tree> tree;
    if (LONG const result = Load(tree)) return result;
    return read(*tree);
}

LONG RegistryFile::Modify(const std::function<Edit(Tree&)>& edit) const
{
    FileLock const lock(LockPath(path_), FileLock::Mode::Exclusive);
    std::shared_ptr<const Tree> loaded;
    if (LONG const result = Load(loaded)) return result;
    Tree tree = *loaded;  // the kept parse stays as the file is until the new text replaces it
    Edit const outcome = edit(tree);
    if (outcome.result != ERROR_SUCCESS || !outcome.changed) return outcome.result;
    if (!lock.Held()) return WriteError(lock.Error());
    int const error = ReplaceFile(path_, WriteRegistryText(tree));
    return error == 0 ? ERROR_SUCCESS : WriteError(error);
}

}  // namespace platform::registry
