// The single-instance check: a lock file held for the life of the process. A lock left by a process that died is
// recognised as stale, so a crash never blocks the next start.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

class InstanceLock {
public:
    explicit InstanceLock(const QString& name);
    // True when no other running instance holds the lock (and this one now holds it).
    bool TryAcquire();
    void Release();

private:
    std::unique_ptr<QLockFile> lock_;
};
