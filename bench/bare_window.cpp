// The floor for the start-up benchmark: a bare Qt Widgets window of the game's client size,
// fixed, with a close box and no minimise or maximise button, titled by its first argument.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();

    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("bare_window"));
    window.setFixedSize(1031, 567);
    window.show();
    return QApplication::exec();
}
