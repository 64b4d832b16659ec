// The program entry: the application, the one document, the main window and the message loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "editor/ui/yotarimu.h"
#include "model/NewDocument.h"
#include "platform/qt/AccessibleScrollArea.h"
#include "platform/qt/QtCanvas.h"
#include "state/Document.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallAccessibleScrollArea();
    // Message boxes and dialogs are windows of their own, which do not take the main window's font.
    QApplication::setFont(UiFont());
    QTranslator qtJapanese; // はい/いいえ/キャンセル on the standard buttons
    if (qtJapanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtJapanese);

    if (!JapaneseFontsInstalled())
        QMessageBox::warning(nullptr, QString::fromUtf8("フォント"),
                             QString::fromUtf8("日本語フォント (IPAGothic, IPAMincho) が見つかりません。\n\n"
                                               "文字が正しく表示されません。"));

    auto doc = NewDocument();
    TyotarimuForm yotarimuForm(*doc);
    if (!yotarimuForm.FormCreate(app.arguments()))
        return 0;
    yotarimuForm.show();
    return app.exec();
}
