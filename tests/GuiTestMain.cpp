// Entry of the GUI tests: one QApplication for all of them (offscreen platform under CTest).
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A runtime folder of its own, so that test programs running side by side never meet each other's
    // single-instance lock.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // No display is needed, also when the test list is read at build time. The screen is the free area of the
    // laptop screen the program is made for: 1366 × 768 less a desktop panel of 40.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = runtime.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 728,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Qt's image work leaves idle pool threads behind; the leak check at exit stops every thread, and a thread
    // still winding down then can bring the check itself down. Join them first.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
