// xolvik-bare-dialog: the yardstick for the program's start-up, a plain Qt 6 dialog holding
// 81 line edits in a 9 x 9 grid and nothing else.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("bare dialog"));
    auto* grid = new QGridLayout(&dialog);
    for (int k = 0; k < 81; ++k) {
        auto* edit = new QLineEdit(&dialog);
        edit->setFixedWidth(24);
        grid->addWidget(edit, k / 9, k % 9);
    }
    return dialog.exec();
}
