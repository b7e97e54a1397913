#pragma once

#include <QString>

#include <functional>

// Whether a document path lies on another machine. SQLite's write-ahead log
// needs shared memory that network file systems do not provide reliably, so
// such files use the rollback journal instead.
namespace NetworkDrive {

// Answers whether the file system holding a path is a network one.
using FileSystemProbe = std::function<bool(const QString &path)>;

// True for a UNC path (two leading backslashes or two leading slashes) and for
// a path whose file system the probe reports as a network one. The empty path
// and relative paths are judged by the file system of the current folder.
bool isRemotePath(const QString &path);

// The probe in use by default: the file-system type of the path's volume
// (or, for a file not yet created, of its folder) is one of the network file
// systems (nfs, cifs, smb3, sshfs, 9p, ...).
bool isNetworkFileSystem(const QString &path);

// Replaces the probe (tests); an empty function restores the default. Returns
// the probe that was installed before.
FileSystemProbe setFileSystemProbe(FileSystemProbe probe);

} // namespace NetworkDrive
