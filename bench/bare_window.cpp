// The smallest Qt Widgets program with a window: the baseline for the calculator's start-up.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Расчет"));
    label.show();
    return QApplication::exec();
}
