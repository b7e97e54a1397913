#include "platform/networkdrive.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace NetworkDrive {

namespace {

FileSystemProbe &installedProbe()
{
    static FileSystemProbe probe;
    return probe;
}

bool isNetworkType(const QByteArray &type)
{
    static const char *const kNetworkTypes[] = {
        "nfs", "nfs4", "cifs", "smb", "smb2", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p",
        "afs", "ncpfs", "coda", "ceph", "fuse.ceph", "glusterfs", "fuse.glusterfs", "lustre",
        "gpfs", "davfs", "fuse.davfs", "fuse.rclone", "fuse.s3fs", "virtiofs", "vboxsf", "prl_fs",
    };
    const QByteArray lower = type.toLower();
    for (const char *t : kNetworkTypes) {
        if (lower == t)
            return true;
    }
    return false;
}

} // namespace

bool isNetworkFileSystem(const QString &path)
{
    // A file that does not exist yet lives on the volume of its folder; walk up
    // until an existing folder is found so a new document is judged too.
    QFileInfo info(path.isEmpty() ? QDir::currentPath() : path);
    QString probePath = info.absoluteFilePath();
    for (int guard = 0; guard < 64 && !QFileInfo::exists(probePath); ++guard) {
        const QString parent = QFileInfo(probePath).absolutePath();
        if (parent == probePath)
            break;
        probePath = parent;
    }
    const QStorageInfo storage(probePath);
    if (!storage.isValid())
        return false;
    return isNetworkType(storage.fileSystemType());
}

bool isRemotePath(const QString &path)
{
    if (path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//")))
        return true;
    const FileSystemProbe &probe = installedProbe();
    return probe ? probe(path) : isNetworkFileSystem(path);
}

FileSystemProbe setFileSystemProbe(FileSystemProbe probe)
{
    FileSystemProbe previous = std::move(installedProbe());
    installedProbe() = std::move(probe);
    return previous;
}

} // namespace NetworkDrive
