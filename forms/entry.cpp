#include "forms/entry.h"

#include "forms/form.h"
#include "forms/form_window.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QStyleFactory>
#include <cstdlib>
#include <thread>

namespace forms {

void initialiseApplication() {
    // The classic style draws the focus on a button at all times, not only after a Tab press,
    // and looks the same on every desktop.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
}

void applyProgramIdentity(const Project& project) {
    if (!project.version.empty())
        QCoreApplication::setApplicationVersion(QString::fromUtf8(
            project.version.data(), static_cast<qsizetype>(project.version.size())));
    const QString icon = QString::fromLatin1(kProgramIconResource);
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

int runProject(const Project& project) {
    // The program reads no command line: Qt sees only the program's name.
    int argc = 1;
    char name[] = "pomvarel";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // The font database is read on its first use, and reading it (fontconfig's whole set-up)
    // is the longest step before the first paint. It is thread-safe: it loads here while the
    // window is being built, and the first paint waits only for what is left.
    const std::jthread fontDatabaseLoader([] { QFontDatabase::families(); });
    initialiseApplication();
    applyProgramIdentity(project);

    Runtime& runtime = Runtime::instance();
    runtime.setProject(project);
    Form* form = runtime.loadStartupForm();
    int code = runtime.exitCode();
    if (form) {
        form->window()->show();
        // Window managers activate a new window; with none, nothing else gives it the keyboard.
        form->window()->activateWindow();
        const int loopCode = QApplication::exec();
        code = runtime.ended() ? runtime.exitCode() : loopCode;
    }
    runtime.reset();
    return code;
}

void entryRoutine(const Project& project) {
    std::exit(runProject(project));
}

} // namespace forms
