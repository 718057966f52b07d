// SPDX-License-Identifier: MIT
#include "ui/print_choices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

PrintChoices::PrintChoices(const QString& title, int collectionSize, QWidget* parent)
    : QDialog(parent), m_content(new QComboBox(this)), m_amount(new QComboBox(this)) {
    setWindowTitle(title);
    m_content->addItem(tr("問題 (最初の数字だけ)"), int(PrintContent::Puzzle));
    m_content->addItem(tr("今の盤面"), int(PrintContent::Grid));
    m_content->addItem(tr("候補つきの盤面"), int(PrintContent::Candidates));
    m_content->addItem(tr("解答"), int(PrintContent::Solution));
    m_content->setCurrentIndex(0);
    m_amount->addItem(tr("この問題だけ"), 0);
    for (int per : {1, 2, 4, 6}) {
        m_amount->addItem(tr("問題集の %n 問すべて、1 ページに %1 問", "", collectionSize).arg(per),
                          per);
    }
    m_amount->setEnabled(collectionSize > 0);

    auto* form = new QFormLayout(this);
    form->addRow(tr("内容(&C):"), m_content);
    form->addRow(tr("問題(&P):"), m_amount);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

PrintChoice PrintChoices::choice() const {
    PrintChoice c;
    c.content = static_cast<PrintContent>(m_content->currentData().toInt());
    int per = m_amount->currentData().toInt();
    c.collection = per > 0;
    c.perPage = per > 0 ? per : 1;
    return c;
}
