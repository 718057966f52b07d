// SPDX-License-Identifier: MIT
#include "ui/why_panel.h"

#include "ui/why_text.h"

WhyPanel::WhyPanel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("why"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    hide();
}

int WhyPanel::place(int left, int top, int width) {
    // Room for the longest reasons, and for three lines under them.
    setText(whySample() + QStringLiteral("\n\n.\n.\n."));
    int height = heightForWidth(width);
    setGeometry(left, top, width, height);
    return height;
}

void WhyPanel::showCell(const Board& board, int row, int col) {
    if (isVisible()) {
        showBody(whyText(board, row, col));
    }
}

void WhyPanel::showLines(const QStringList& lines) {
    if (isVisible()) {
        showBody(lines.join(QLatin1Char('\n')));
    }
}

void WhyPanel::setFooter(const QString& footer) {
    m_footer = footer;
    if (isVisible()) {
        showBody(m_body);
    }
}

void WhyPanel::showBody(const QString& body) {
    m_body = body;
    setText(m_footer.isEmpty() ? body : body + QStringLiteral("\n\n") + m_footer);
    // A long step (a chain's) may pass the panel's height: the whole is in the tooltip.
    setToolTip(text());
}
