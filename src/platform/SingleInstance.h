// The single-copy check: a lock file per user that the running copy holds until it ends. A copy
// that ended without releasing it (crashed, killed) leaves a stale lock, which the next start
// takes over.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

class SingleInstance
{
public:
    // lockFile: the lock's path; DefaultLockFile() for the program.
    explicit SingleInstance(QString lockFile = DefaultLockFile());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy holds the lock now (or already held it); False only when another
    // running copy holds it. A lock that cannot be written at all does not stop the program.
    bool TryAcquire();

    // Releases the lock held by this copy.
    void Release();

    QString LockFile() const { return m_path; }

    // basedata.lock in the user's runtime folder, or a per-user name in the temporary folder.
    static QString DefaultLockFile();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
