/*
 * Translates errno values into the smaller set of conditions, several errors sharing one, and any
 * error without a case becoming generalFailure.
 */
#include "platform/files/file_errors.h"

#include <cerrno>
#include <system_error>

namespace platform {

IoCondition conditionFromError(int error, const std::filesystem::path& path) {
  switch (error) {
    case 0:
      return IoCondition::none;
    case ENOENT: {
      std::error_code ignored;
      // ENOENT does not say which part is missing, so the parent decides: fileNotFound if it is a
      // directory, pathNotFound if it is not or cannot be examined.
      const bool directoryThere = std::filesystem::is_directory(path.parent_path(), ignored);
      return directoryThere ? IoCondition::fileNotFound : IoCondition::pathNotFound;
    }
    case ENOTDIR:
      return IoCondition::pathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return IoCondition::accessDenied;
    case EROFS:
      return IoCondition::writeProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return IoCondition::diskWriteError;
    case EMFILE:
    case ENFILE:
      return IoCondition::tooManyOpenFiles;
    default:
      return IoCondition::generalFailure;
  }
}

}  // namespace platform
