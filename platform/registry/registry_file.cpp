#include "platform/registry/registry_file.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <variant>

#include "platform/registry/file_contents.h"
#include "platform/registry/file_lock.h"
#include "platform/registry/parsed_tree_cache.h"
#include "platform/registry/pending_change.h"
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

// A change that could not be written: its error code, and in words which file and why.
LONG Unwritten(const std::string& path, const std::string& which, int error)
{
    SetLastError("the registry file '" + path + "' cannot be written: " + which +
                 std::generic_category().message(error));
    return WriteError(error);
}

// A file that could not be read, and why: "the registry 'r.txt' cannot be read: line 3 is not a
// key, value or comment line".
std::string Unread(const std::string& path, const std::string& why)
{
    return "the registry '" + path + "' cannot be read: " + why;
}

}  // namespace

std::string LockPath(const std::string& path) { return path + ".lock"; }

LONG LoadTree(const std::string& path, std::shared_ptr<const Tree>& tree)
{
    std::string text;
    int const error = ReadWholeFile(path, text);
    if (error == ENOENT || error == ENOTDIR) {
        SetLastError({});
        tree = std::make_shared<const Tree>();
        return ERROR_SUCCESS;  // no file yet: an empty registry
    }
    if (error != 0) {
        SetLastError(Unread(path, std::generic_category().message(error)));
        return error == EACCES ? ERROR_ACCESS_DENIED : ERROR_BADDB;
    }
    SetLastError({});
    if ((tree = CachedTree(path, text))) return ERROR_SUCCESS;
    auto parsed = ReadRegistryText(text);
    if (auto const* failure = std::get_if<TextError>(&parsed)) {
        SetLastError(Unread(path, "line " + std::to_string(failure->line) + " " + failure->what));
        return ERROR_BADDB;
    }
    tree = std::make_shared<const Tree>(std::move(std::get<Tree>(parsed)));
    KeepTree(path, std::move(text), tree);
    return ERROR_SUCCESS;
}

LONG StoreTree(const std::string& path, const FileLock& lock, Tree tree)
{
    if (!lock.Held()) return Unwritten(path, "its lock file '" + LockPath(path) + "' cannot be taken: ", lock.Error());
    std::string text = WriteRegistryText(tree);
    if (int const error = ReplaceFile(path, text)) return Unwritten(path, "", error);
    KeepTree(path, std::move(text), std::make_shared<const Tree>(std::move(tree)));
    return ERROR_SUCCESS;
}

RegistryFile::RegistryFile() : path_(FilePath()) {}

LONG RegistryFile::Read(const std::function<LONG(const Tree&)>& read) const
{
    if (PendingChange* change = PendingChangeOf(path_)) return change->Read(read);
    // Without the lock (a folder we may not write) the read is still whole: files are
    // replaced by rename.
    FileLock const lock(LockPath(path_), FileLock::Mode::Shared);
    std::shared_ptr<const Tree> tree;
    if (LONG const result = LoadTree(path_, tree)) return result;
    return read(*tree);
}

LONG RegistryFile::Modify(const std::function<Edit(Tree&)>& edit) const
{
    if (PendingChange* change = PendingChangeOf(path_)) return change->Modify(edit);
    FileLock const lock(LockPath(path_), FileLock::Mode::Exclusive);
    std::shared_ptr<const Tree> loaded;
    if (LONG const result = LoadTree(path_, loaded)) return result;
    Tree tree = *loaded;  // the kept parse stays as the file is until the new text replaces it
    Edit const outcome = edit(tree);
    if (outcome.result != ERROR_SUCCESS || !outcome.changed) return outcome.result;
    return StoreTree(path_, lock, std::move(tree));
}

}  // namespace platform::registry
