// Lock file in the user's runtime or temporary folder.
#include "platform/qt/InstanceLock.h"

#include <QDir>
#include <QStandardPaths>

InstanceLock::InstanceLock(const QString& name) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // When the platform gives no runtime folder, the lock goes in the temporary folder instead.
    if (dir.isEmpty())
        dir = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(dir + QLatin1Char('/') + name + QStringLiteral(".lock"));
}

// A timeout of zero returns at once, without waiting for another instance to let go.
bool InstanceLock::TryAcquire() { return lock_->tryLock(0); }

void InstanceLock::Release() {
    // Release may come without a successful TryAcquire, so only a lock this object holds is
    // unlocked.
    if (lock_->isLocked())
        lock_->unlock();
}
