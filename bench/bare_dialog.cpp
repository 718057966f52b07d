// SPDX-License-Identifier: MIT
// xolvik-bare-dialog: the yardstick for the program's start-up and keystrokes, a plain Qt 6
// dialog holding 81 line edits in a 9 x 9 grid and nothing else. The arrow keys move the focus
// to the neighbouring line edit and select its text, as in the program, so that the same keys
// type into the same places.
// With --pair, the yardstick of two windows (the program with its candidate map open): beside
// the dialog a second window, a bare custom-painted 9 x 9 widget ("bare pair map") that draws
// each line edit's text in its cell and frames the focused one. A changed text repaints its
// cell with the rest of its row, column and box: the cells whose candidates a digit there
// changes, which the program's map repaints too. It is as large as the map opens (44-pixel
// cells). Keys typed into it go to the line edit of its framed cell (a digit replaces the
// text, Backspace empties it, the arrows move), as typing into the program's map does.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstring>
#include <functional>

namespace {

class BareMap : public QWidget {
public:
    BareMap(QLineEdit* const* edits, std::function<void(int)> focus)
        : m_edits(edits), m_focus(std::move(focus)) {
        setWindowTitle(QStringLiteral("bare pair map"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        resize(9 * 44 + 6, 9 * 44 + 6);
        // The keyboard in the window is its own, once the window system gives it.
        setFocus();
    }
    // Cell k's text changed: it and its peers are repainted. Or the framed cell moved to k.
    void changed(int k) {
        QRegion peers;
        int row = k / 9;
        int col = k % 9;
        int box = row / 3 * 27 + col / 3 * 3;
        for (int i = 0; i < 9; ++i) {
            peers += cellRect(row * 9 + i);
            peers += cellRect(i * 9 + col);
            peers += cellRect(box + i / 3 * 9 + i % 3);
        }
        update(peers);
    }
    void current(int k) {
        update(cellRect(m_current));
        m_current = k;
        update(cellRect(k));
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        QFont big = font();
        big.setPixelSize(static_cast<int>(side() * 0.68));
        p.setFont(big);
        for (int k = 0; k < 81; ++k) {
            QRect r = cellRect(k);
            if (!e->region().intersects(r)) {
                continue;
            }
            p.fillRect(r, palette().color(QPalette::Base));
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::Text));
            p.drawText(r, Qt::AlignCenter, m_edits[k]->text());
            if (k == m_current) {
                p.setPen(QPen(palette().color(QPalette::Highlight), 2));
                p.drawRect(r.adjusted(2, 2, -2, -2));
            }
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        int row = m_current / 9;
        int col = m_current % 9;
        int key = e->key();
        if (key >= Qt::Key_1 && key <= Qt::Key_9) {
            m_edits[m_current]->setText(e->text());
            return;
        }
        switch (key) {
            case Qt::Key_Backspace:
                m_edits[m_current]->clear();
                return;
            case Qt::Key_Left:
                col = std::max(col - 1, 0);
                break;
            case Qt::Key_Right:
                col = std::min(col + 1, 8);
                break;
            case Qt::Key_Up:
                row = std::max(row - 1, 0);
                break;
            case Qt::Key_Down:
                row = std::min(row + 1, 8);
                break;
            default:
                QWidget::keyPressEvent(e);
                return;
        }
        m_focus(row * 9 + col);
    }

private:
    int side() const { return std::min(width(), height()) / 9; }
    QRect cellRect(int k) const { return QRect(k % 9 * side(), k / 9 * side(), side(), side()); }

    QLineEdit* const* m_edits;
    std::function<void(int)> m_focus;
    int m_current = 0;
};

class BareDialog : public QDialog {
public:
    explicit BareDialog(bool pair) {
        setWindowTitle(QStringLiteral("bare dialog"));
        auto* grid = new QGridLayout(this);
        for (int k = 0; k < 81; ++k) {
            m_edits[k] = new QLineEdit(this);
            m_edits[k]->setFixedWidth(24);
            m_edits[k]->installEventFilter(this);
            grid->addWidget(m_edits[k], k / 9, k % 9);
        }
        if (pair) {
            m_map = new BareMap(m_edits, [this](int k) { focusEdit(k); });
            for (int k = 0; k < 81; ++k) {
                connect(m_edits[k], &QLineEdit::textChanged, this,
                        [this, k] { m_map->changed(k); });
            }
            m_map->show();
        }
    }
    ~BareDialog() override { delete m_map; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        int k = 0;
        while (k < 81 && m_edits[k] != watched) {
            ++k;
        }
        if (k == 81) {
            return false;
        }
        int row = k / 9;
        int col = k % 9;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left:
                col = std::max(col - 1, 0);
                break;
            case Qt::Key_Right:
                col = std::min(col + 1, 8);
                break;
            case Qt::Key_Up:
                row = std::max(row - 1, 0);
                break;
            case Qt::Key_Down:
                row = std::min(row + 1, 8);
                break;
            default:
                return false;
        }
        focusEdit(row * 9 + col);
        // The key still goes to the line edit it was meant for, as in the program.
        return false;
    }

private:
    void focusEdit(int k) {
        m_edits[k]->setFocus();
        m_edits[k]->selectAll();
        if (m_map) {
            m_map->current(k);
        }
    }

    QLineEdit* m_edits[81];
    BareMap* m_map = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool pair = argc > 1 && std::strcmp(argv[1], "--pair") == 0;
    BareDialog dialog(pair);
    if (pair) {
        // Not modal: the second window takes keys too.
        QObject::connect(&dialog, &QDialog::finished, &app, &QApplication::quit);
        dialog.show();
        return app.exec();
    }
    return dialog.exec();
}
