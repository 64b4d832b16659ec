// Entry of the GUI tests: one QApplication for all of them (offscreen platform under CTest).
#include <QApplication>
#include <QThreadPool>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display is needed, also when the test list is read at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of its own, so that test programs running side by side never meet each other's
    // single-instance lock.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Qt's image work leaves idle pool threads behind; the leak check at exit stops every thread, and a thread
    // still winding down then can bring the check itself down. Join them first.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
