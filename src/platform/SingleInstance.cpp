/*
 * Keeps a second copy from running by holding a lock file from TryAcquire() until Release() or the
 * object's destruction.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(QString lockFile) : m_path(std::move(lockFile)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryAcquire()
{
    // A repeated call keeps the lock already held.
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a live process counts as the running copy, however long it has run.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // Only a lock held by another process yields false. Other failures, such as a folder without
    // write permission, return true with no lock kept.
    const bool heldByOther = m_lock->error() == QLockFile::LockFailedError;
    m_lock.reset();
    return !heldByOther;
}

void SingleInstance::Release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

QString SingleInstance::DefaultLockFile()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder + QStringLiteral("/basedata.lock");
    // The user name keeps the locks of different users apart in a shared temporary folder.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return QDir::tempPath() + QStringLiteral("/basedata-") + user + QStringLiteral(".lock");
}

} // namespace platform
